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
      *:-            Panel Name: QVEXPNL1    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 623            *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEXPNL1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEXPNL1-1-HEADER.
             10  QVEXPNL1-CURRENT-PANELSET.
               15  QVEXPNL1-PANEL-NAME        PIC X(8) VALUE 'QVEXPNL1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEXPNL1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEXPNL1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL1-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEXPNL1-EVENT-INACTIVATED            VALUE 8901.
               88  QVEXPNL1-EVENT-ACTIVATED              VALUE 8900.
               88  QVEXPNL1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEXPNL1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEXPNL1-ABORT                        VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEXPNL1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEXPNL1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEXPNL1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEXPNL1-DO-CLOSE                     VALUE 2.
               88  QVEXPNL1-DO-MINIMIZE                  VALUE 3.
               88  QVEXPNL1-DO-MAXIMIZE                  VALUE 4.
               88  QVEXPNL1-DO-RESTORE                   VALUE 5.
               88  QVEXPNL1-DO-ACTIVATE                  VALUE 6.
               88  QVEXPNL1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEXPNL1-ACTIVATED-PANELSET.
               15  QVEXPNL1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEXPNL1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEXPNL1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEXPNL1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEXPNL1-ACTIVE-FIELD-DATA.
               15  QVEXPNL1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEXPNL1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEXPNL1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEXPNL1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEXPNL1-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEXPNL1-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEXPNL1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEXPNL1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEXPNL1-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEXPNL1-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEXPNL1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEXPNL1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEXPNL1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEXPNL1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEXPNL1-SIZE-POSITION.
      *                         : In Pixels
               15  QVEXPNL1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEXPNL1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEXPNL1-WIDTH            PIC S9(9) COMP-5 VALUE 192.
               15  QVEXPNL1-HEIGHT           PIC S9(9) COMP-5 VALUE 94.

           05  QVEXPNL1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEXPNL1-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      QVEXPNL1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEXPNL1-ATTRIBUTE-TABLE.
               15  PANEL-IN-HAND-A.
                 20  PANEL-IN-HAND-P                  PIC X.
                 20  PANEL-IN-HAND-C                  PIC S9(4) COMP-5.
                 20  PANEL-IN-HAND-O                  PIC X.
                 20  PANEL-IN-HAND-M                  PIC X.
               15  PANEL-PERCENT-A.
                 20  PANEL-PERCENT-P                  PIC X.
                 20  PANEL-PERCENT-C                  PIC S9(4) COMP-5.
                 20  PANEL-PERCENT-O                  PIC X.
                 20  PANEL-PERCENT-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEXPNL1-ATTRIBUTE-TABLE.
               15  QVEXPNL1-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED QVEXPNL1-IDX.
                 20  QVEXPNL1-FIELD-PAINT             PIC X.
                 20  QVEXPNL1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEXPNL1-FIELD-OPTION            PIC X.
                 20  QVEXPNL1-FIELD-MISC              PIC X.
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
             10  QVEXPNL1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Conversion Progress Report'.
               15  M--ABORT                          PIC X(5) VALUE
              'Abort'.
               15  C--CTL-0001                       PIC X(16) VALUE
              'PANEL CONVERSION'.
               15  C--CTL-0002                       PIC X(20) VALUE
              'Currently Working on'.
               15  C--CTL-0003                       PIC X(16) VALUE
              'Panels Processed'.
               15  C--CTL-0006                       PIC X(5) VALUE
              'Abort'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEXPNL1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEXPNL1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEXPNL1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEXPNL1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEXPNL1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEXPNL1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEXPNL1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFC8020000410100000200160100000100000017000000851001' &
            X'0000B80381AE0381AE27C23201000032010000380100003E010000' &
            X'620100006E0100006E0100006E0100007401000074010000C602'.
           05  FILLER                                PIC X(80) VALUE
            X'0000C6020000B2020000C6020000C6020000C6020000C6022E8101' &
            X'03811A038101038306000203810107810B03810B088408C800C003' &
            X'815E1781012F810103831A001B03830500200383100030038314'.
           05  FILLER                                PIC X(80) VALUE
            X'00440381100D81540381051381071181090381030381AE03811103' &
            X'84010001500F810711810B03811603814403810D0384020001500F' &
            X'810711810903812D038160038108058201500F81170781150383'.
           05  FILLER                                PIC X(80) VALUE
            X'0300020381090381370381AC0381090384010081500D8341000107' &
            X'8101038314000103815303811403816203810F0384880880500D83' &
            X'4100080F8301008F03814803812703810F058201500F83383101'.
           05  FILLER                                PIC X(1) VALUE
            X'13'.

      *                          : Unused but still required in call.  *
       01  QVEXPNL1-3.
           05  FILLER                         PIC X.


       01  QVEXPNL1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PANEL-IN-HAND                  PIC X(20) VALUE SPACE.
           05  PANEL-PERCENT                  PIC 9(3) VALUE ZERO.
      *
