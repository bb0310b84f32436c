      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: KSERVER     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1073           *
      *:-            RuntimeRev: 9           Fields...: 4              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  KSERVER-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  KSERVER-1-HEADER.
             10  KSERVER-CURRENT-PANELSET.
               15  KSERVER-PANEL-NAME        PIC X(8) VALUE 'KSERVER'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  KSERVER-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  KSERVER-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  KSERVER-EVENT-AUTO-RETURN            VALUE 0.
               88  KSERVER-EVENT-INACTIVATED            VALUE 8901.
               88  KSERVER-EVENT-TIMEOUT                VALUE 8902.
               88  KSERVER-EVENT-ACTIVATED              VALUE 8900.
               88  KSERVER-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  KSERVER-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  KSERVER-KILL-NOW                     VALUE 1.
               88  KSERVER-KILL-LET-RUN                 VALUE 2.
               88  KSERVER-KILL-ASK                     VALUE 3.
               88  KSERVER-KILL-KEY-NOW                 VALUE 1.
               88  KSERVER-KILL-KEY-LET-RUN             VALUE 2.
               88  KSERVER-KILL-KEY-STOP                VALUE 4.
               88  KSERVER-KILL-KEY-LOG                 VALUE 5.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  KSERVER-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  KSERVER-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  KSERVER-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  KSERVER-DO-CLOSE                     VALUE 2.
               88  KSERVER-DO-MINIMIZE                  VALUE 3.
               88  KSERVER-DO-MAXIMIZE                  VALUE 4.
               88  KSERVER-DO-RESTORE                   VALUE 5.
               88  KSERVER-DO-ACTIVATE                  VALUE 6.
               88  KSERVER-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  KSERVER-ACTIVATED-PANELSET.
               15  KSERVER-ACTIVATED-PANEL-NAME   PIC X(8).
               15  KSERVER-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  KSERVER-HWND                PIC X(4) VALUE LOW-VALUES.
             10  KSERVER-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 4.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  KSERVER-ACTIVE-FIELD-DATA.
               15  KSERVER-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  KSERVER-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  KSERVER-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  KSERVER-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  KSERVER-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  KSERVER-MESSAGE-BAR-BEEP             VALUE 1.
               88  KSERVER-MESSAGE-BEEP-RED             VALUE 41.
               88  KSERVER-MESSAGE-BEEP-GREEN           VALUE 42.
               88  KSERVER-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  KSERVER-MESSAGE-BAR-SILENT           VALUE 2.
               88  KSERVER-MESSAGE-SILENT-RED           VALUE 51.
               88  KSERVER-MESSAGE-SILENT-GREEN         VALUE 52.
               88  KSERVER-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  KSERVER-MESSAGE-BAR-PERSIST          VALUE 3.
               88  KSERVER-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  KSERVER-SIZE-POSITION.
      *                         : In Pixels
               15  KSERVER-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  KSERVER-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  KSERVER-WIDTH            PIC S9(9) COMP-5 VALUE 284.
               15  KSERVER-HEIGHT           PIC S9(9) COMP-5 VALUE 120.

           05  KSERVER-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  KSERVER-ATTRIBUTE-TABLE PIC X(20) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      KSERVER-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES KSERVER-ATTRIBUTE-TABLE.
               15  KILL-USER-A.
                 20  KILL-USER-P                      PIC X.
                 20  KILL-USER-C                      PIC S9(4) COMP-5.
                 20  KILL-USER-O                      PIC X.
                 20  KILL-USER-M                      PIC X.
               15  KILL-ADDRESS-A.
                 20  KILL-ADDRESS-P                   PIC X.
                 20  KILL-ADDRESS-C                   PIC S9(4) COMP-5.
                 20  KILL-ADDRESS-O                   PIC X.
                 20  KILL-ADDRESS-M                   PIC X.
               15  KILL-PANEL-A.
                 20  KILL-PANEL-P                     PIC X.
                 20  KILL-PANEL-C                     PIC S9(4) COMP-5.
                 20  KILL-PANEL-O                     PIC X.
                 20  KILL-PANEL-M                     PIC X.
               15  KILL-APPLICATION-A.
                 20  KILL-APPLICATION-P               PIC X.
                 20  KILL-APPLICATION-C               PIC S9(4) COMP-5.
                 20  KILL-APPLICATION-O               PIC X.
                 20  KILL-APPLICATION-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES KSERVER-ATTRIBUTE-TABLE.
               15  KSERVER-ATTRIBUTE-BLOCK
                                       OCCURS 4 INDEXED KSERVER-IDX.
                 20  KSERVER-FIELD-PAINT              PIC X.
                 20  KSERVER-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  KSERVER-FIELD-OPTION             PIC X.
                 20  KSERVER-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  KSERVER-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(17) VALUE
              'Kill Running Task'.
               15  M--KILL-NOW                       PIC X(14) VALUE
              'Kill Immediate'.
               15  M--KILL-LET-RUN                   PIC X(15) VALUE
              'No,  Let It Run'.
               15  M--KILL-ASK                       PIC X(19) VALUE
              'Ask it to Terminate'.
               15  M--KILL-KEY-NOW                   PIC X(5) VALUE
              'ALT+K'.
               15  M--KILL-KEY-LET-RUN               PIC X(5) VALUE
              'ALT+N'.
               15  M--KILL-KEY-STOP                  PIC X(5) VALUE
              'ALT+T'.
               15  M--KILL-KEY-LOG                   PIC X(3) VALUE
              'F12'.
               15  C--CTL-0001                       PIC X(43) VALUE
              'Should the task listed below be Terminated?'.
               15  C--CTL-0002                       PIC X(5) VALUE
              'Name:'.
               15  C--CTL-0004                       PIC X(3) VALUE
              'IP:'.
               15  C--CTL-0006                       PIC X(6) VALUE
              'Panel:'.
               15  C--CTL-0008                       PIC X(4) VALUE
              'App:'.
               15  C--CTL-0010                       PIC X(20) VALUE
              '(15 Second Time out)'.
               15  C--CTL-0011                       PIC X(14) VALUE
              'Kill Immediate'.
               15  C--CTL-0012                       PIC X(15) VALUE
              'No,  Let It Run'.
               15  C--CTL-0013                       PIC X(19) VALUE
              'Ask it to Terminate'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  KSERVER-TIMEOUT-TYPE                 PIC X VALUE '2'.
      *                         :  Turns off timeouts.
               88  KSERVER-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  KSERVER-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  KSERVER-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  KSERVER-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  KSERVER-TIMEOUT-SECONDS              PIC 9(5) VALUE 15.
      *                         :---------------------------------------

       01  KSERVER-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF310500004102000002009C0100000100000053000000859601' &
            X'0000C20381AE0381AE27C232010000320100003801000062010000' &
            X'B0010000C8010000C8010000C8010000F2010000F20100002F05'.
           05  FILLER                                PIC X(80) VALUE
            X'00002F050000A30400002F0500002F0500002F0500002F052E8101' &
            X'03812B03810103830D0004038107078120038120088808C8001C01' &
            X'0000781781072F8101038311001203830E002003830F002F0383'.
           05  FILLER                                PIC X(80) VALUE
            X'1300420383050047038305004C0383050051038303005403832B00' &
            X'7F03810507818403810307818703810607818D0381040781910383' &
            X'1400A503830E00B303830F00C203811343810711810A03810C03'.
           05  FILLER                                PIC X(80) VALUE
            X'81B0038108058201500F810711810A03811803811C038108058201' &
            X'500F8101078101038314000103812C03811603815803810C038480' &
            X'0880500D8341000711810A03812603811C038108058201500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'0107811503830F000203812C03812403814403810C038480088050' &
            X'0D8341000711810A03813403811C038108058201500F8101078124' &
            X'038308000303812C03813203812803810C0384800880500D8341'.
           05  FILLER                                PIC X(80) VALUE
            X'000711810A03814203811C038108058201500F810107812C038328' &
            X'000403812C0381400381A803810C0384800880500D834100071181' &
            X'0A038150038150038108058201500F81080F8301000A03816003'.
           05  FILLER                                PIC X(80) VALUE
            X'815403810E058201500F81080F8302006403816003815403810E03' &
            X'84010001500F81080F830300BE03816003815403810E058201500F' &
            X'8338310111833831021183383103118539310100770F85393102'.
           05  FILLER                                PIC X(17) VALUE
            X'007A0F8539310400800F85393105004311'.

      *                          : Unused but still required in call.  *
       01  KSERVER-3.
           05  FILLER                         PIC X.


       01  KSERVER-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  KILL-USER                      PIC X(20) VALUE SPACE.
           05  KILL-ADDRESS                   PIC X(15) VALUE SPACE.
           05  KILL-PANEL                     PIC X(8) VALUE SPACE.
           05  KILL-APPLICATION               PIC X(40) VALUE SPACE.
      *
