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
      *:-            Panel Name: CSERVER     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 515            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  CSERVER-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  CSERVER-1-HEADER.
             10  CSERVER-CURRENT-PANELSET.
               15  CSERVER-PANEL-NAME        PIC X(8) VALUE 'CSERVER'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  CSERVER-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  CSERVER-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  CSERVER-EVENT-AUTO-RETURN            VALUE 0.
               88  CSERVER-EVENT-INACTIVATED            VALUE 8901.
               88  CSERVER-EVENT-TIMEOUT                VALUE 8902.
               88  CSERVER-EVENT-ACTIVATED              VALUE 8900.
               88  CSERVER-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  CSERVER-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  CSERVER-SHUTDOWN-CANCEL              VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  CSERVER-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  CSERVER-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  CSERVER-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  CSERVER-DO-CLOSE                     VALUE 2.
               88  CSERVER-DO-MINIMIZE                  VALUE 3.
               88  CSERVER-DO-MAXIMIZE                  VALUE 4.
               88  CSERVER-DO-RESTORE                   VALUE 5.
               88  CSERVER-DO-ACTIVATE                  VALUE 6.
               88  CSERVER-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  CSERVER-ACTIVATED-PANELSET.
               15  CSERVER-ACTIVATED-PANEL-NAME   PIC X(8).
               15  CSERVER-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  CSERVER-HWND                PIC X(4) VALUE LOW-VALUES.
             10  CSERVER-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  CSERVER-ACTIVE-FIELD-DATA.
               15  CSERVER-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  CSERVER-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  CSERVER-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  CSERVER-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  CSERVER-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  CSERVER-MESSAGE-BAR-BEEP             VALUE 1.
               88  CSERVER-MESSAGE-BEEP-RED             VALUE 41.
               88  CSERVER-MESSAGE-BEEP-GREEN           VALUE 42.
               88  CSERVER-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  CSERVER-MESSAGE-BAR-SILENT           VALUE 2.
               88  CSERVER-MESSAGE-SILENT-RED           VALUE 51.
               88  CSERVER-MESSAGE-SILENT-GREEN         VALUE 52.
               88  CSERVER-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  CSERVER-MESSAGE-BAR-PERSIST          VALUE 3.
               88  CSERVER-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  CSERVER-SIZE-POSITION.
      *                         : In Pixels
               15  CSERVER-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  CSERVER-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  CSERVER-WIDTH            PIC S9(9) COMP-5 VALUE 184.
               15  CSERVER-HEIGHT           PIC S9(9) COMP-5 VALUE 54.

           05  CSERVER-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  CSERVER-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      CSERVER-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES CSERVER-ATTRIBUTE-TABLE.
               15  SHUTDOWN-SECONDS-A.
                 20  SHUTDOWN-SECONDS-P               PIC X.
                 20  SHUTDOWN-SECONDS-C               PIC S9(4) COMP-5.
                 20  SHUTDOWN-SECONDS-O               PIC X.
                 20  SHUTDOWN-SECONDS-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES CSERVER-ATTRIBUTE-TABLE.
               15  CSERVER-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED CSERVER-IDX.
                 20  CSERVER-FIELD-PAINT              PIC X.
                 20  CSERVER-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  CSERVER-FIELD-OPTION             PIC X.
                 20  CSERVER-FIELD-MISC               PIC X.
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
             10  CSERVER-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(21) VALUE
              'Server Shutdown in...'.
               15  M--SHUTDOWN-CANCEL                PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(24) VALUE
              'SERVER WILL SHUT DOWN IN'.
               15  C--CTL-0003                       PIC X(7) VALUE
              'SECONDS'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  CSERVER-TIMEOUT-TYPE                 PIC X VALUE '2'.
      *                         :  Turns off timeouts.
               88  CSERVER-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  CSERVER-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  CSERVER-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  CSERVER-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  CSERVER-TIMEOUT-SECONDS              PIC 9(5) VALUE 1.
      *                         :---------------------------------------

       01  CSERVER-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF4C020000070100000200F9000000010000000200000081F303' &
            X'81B30381AE0381AE27C23201000032010000380100003E01000056' &
            X'0100005C0100005C0100005C01000062010000620100004A0200'.
           05  FILLER                                PIC X(80) VALUE
            X'004A020000360200004A0200004A0200004A0200004A022E810103' &
            X'81180381010383040001038101078108038108088408C800B80381' &
            X'361781012F81010383150016038306001C038118078134038307'.
           05  FILLER                                PIC X(80) VALUE
            X'003B0381060D810711810A03810C038168038108058201500F8101' &
            X'078101038302000103817803810A03811003810C0384820880500D' &
            X'8341000711818E03810C038120038108058201500F81080F8301'.
           05  FILLER                                PIC X(23) VALUE
            X'000A03811E03813403810E0384010001500F8338310113'.

      *                          : Unused but still required in call.  *
       01  CSERVER-3.
           05  FILLER                         PIC X.


       01  CSERVER-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SHUTDOWN-SECONDS               PIC 9(2) VALUE ZERO.
      *
