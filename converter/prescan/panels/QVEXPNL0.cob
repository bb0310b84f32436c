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
      *:-            Panel Name: QVEXPNL0    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 656            *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEXPNL0-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEXPNL0-1-HEADER.
             10  QVEXPNL0-CURRENT-PANELSET.
               15  QVEXPNL0-PANEL-NAME        PIC X(8) VALUE 'QVEXPNL0'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEXPNL0-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEXPNL0-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL0-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEXPNL0-EVENT-INACTIVATED            VALUE 8901.
               88  QVEXPNL0-EVENT-ACTIVATED              VALUE 8900.
               88  QVEXPNL0-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEXPNL0-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEXPNL0-EVENT-MB-ABORT               VALUE 8050.
               88  QVEXPNL0-EVENT-MB-CANCEL              VALUE 8051.
               88  QVEXPNL0-EVENT-MB-CONTINUE            VALUE 8052.
               88  QVEXPNL0-EVENT-MB-IGNORE              VALUE 8053.
               88  QVEXPNL0-EVENT-MB-NO                  VALUE 8054.
               88  QVEXPNL0-EVENT-MB-OK                  VALUE 8055.
               88  QVEXPNL0-EVENT-MB-RETRY               VALUE 8056.
               88  QVEXPNL0-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  QVEXPNL0-EVENT-MB-YES                 VALUE 8058.
               88  QVEXPNL0-ABORT                        VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEXPNL0-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEXPNL0-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEXPNL0-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEXPNL0-DO-CLOSE                     VALUE 2.
               88  QVEXPNL0-DO-MINIMIZE                  VALUE 3.
               88  QVEXPNL0-DO-MAXIMIZE                  VALUE 4.
               88  QVEXPNL0-DO-RESTORE                   VALUE 5.
               88  QVEXPNL0-DO-ACTIVATE                  VALUE 6.
               88  QVEXPNL0-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEXPNL0-ACTIVATED-PANELSET.
               15  QVEXPNL0-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEXPNL0-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEXPNL0-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEXPNL0-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEXPNL0-ACTIVE-FIELD-DATA.
               15  QVEXPNL0-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEXPNL0-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEXPNL0-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEXPNL0-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL0-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEXPNL0-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEXPNL0-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEXPNL0-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEXPNL0-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEXPNL0-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEXPNL0-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEXPNL0-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEXPNL0-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEXPNL0-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEXPNL0-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  QVEXPNL0-MESSAGE-DESTINATION.
               15  QVEXPNL0-MSGBOX-ICON      PIC 9.
                 88  QVEXPNL0-MB-INFO-ICON               VALUE 0.
                 88  QVEXPNL0-MB-EXCLAIM-ICON            VALUE 1.
                 88  QVEXPNL0-MB-QUESTION-ICON           VALUE 2.
                 88  QVEXPNL0-MB-STOP-ICON               VALUE 3.
               15  QVEXPNL0-MSGBOX-BUTTONS   PIC 9.
                 88  QVEXPNL0-MB-BTN-OK                  VALUE 0.
                 88  QVEXPNL0-MB-BTN-OKCANCEL            VALUE 2.
                 88  QVEXPNL0-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  QVEXPNL0-MB-BTN-YESNO               VALUE 4.
                 88  QVEXPNL0-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  QVEXPNL0-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  QVEXPNL0-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEXPNL0-SIZE-POSITION.
      *                         : In Pixels
               15  QVEXPNL0-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEXPNL0-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEXPNL0-WIDTH            PIC S9(9) COMP-5 VALUE 192.
               15  QVEXPNL0-HEIGHT           PIC S9(9) COMP-5 VALUE 94.

           05  QVEXPNL0-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEXPNL0-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      QVEXPNL0-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEXPNL0-ATTRIBUTE-TABLE.
               15  PRESCAN-PROGRAM-A.
                 20  PRESCAN-PROGRAM-P                PIC X.
                 20  PRESCAN-PROGRAM-C                PIC S9(4) COMP-5.
                 20  PRESCAN-PROGRAM-O                PIC X.
                 20  PRESCAN-PROGRAM-M                PIC X.
               15  PRESCAN-PERCENT-A.
                 20  PRESCAN-PERCENT-P                PIC X.
                 20  PRESCAN-PERCENT-C                PIC S9(4) COMP-5.
                 20  PRESCAN-PERCENT-O                PIC X.
                 20  PRESCAN-PERCENT-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEXPNL0-ATTRIBUTE-TABLE.
               15  QVEXPNL0-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED QVEXPNL0-IDX.
                 20  QVEXPNL0-FIELD-PAINT             PIC X.
                 20  QVEXPNL0-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEXPNL0-FIELD-OPTION            PIC X.
                 20  QVEXPNL0-FIELD-MISC              PIC X.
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
             10  QVEXPNL0-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Conversion Progress Report'.
               15  M--ABORT                          PIC X(5) VALUE
              'Abort'.
               15  C--CTL-0001                       PIC X(17) VALUE
              'PRE-SCAN PROGRESS'.
               15  C--CTL-0002                       PIC X(20) VALUE
              'Currently Working on'.
               15  C--CTL-0003                       PIC X(15) VALUE
              'Files Processed'.
               15  C--CTL-0006                       PIC X(5) VALUE
              'Abort'.
               15  E--EXTRA-STRING-001               PIC X(21) VALUE
              'Possible Problem ...?'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEXPNL0-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEXPNL0-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEXPNL0-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEXPNL0-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEXPNL0-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEXPNL0-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEXPNL0-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFCE0200004D01000002002B0100000100000017000000852501' &
            X'0000B80381AE0381AE27C23201000032010000380100003E010000' &
            X'620100006E0100006E010000740100007A0100007A010000CC02'.
           05  FILLER                                PIC X(80) VALUE
            X'0000CC020000B8020000CC020000CC020000CC020000CC022E8101' &
            X'03811A038101038306000203810103810103810C03810C088408C8' &
            X'00C003815E0681011081012F810103831A001B03830500200383'.
           05  FILLER                                PIC X(80) VALUE
            X'110031038314004503810F0D81540381050D815903811507810711' &
            X'81090381030381AE0381110384010001500F810711810B03811603' &
            X'814403810D0384020001500F810711810903812D038160038108'.
           05  FILLER                                PIC X(80) VALUE
            X'058201500F811707811503830300020381090381370381AC038109' &
            X'0384010081500D8341000107810103831400010381530381140381' &
            X'6203810F0384880880500D834100080F8301008F038148038127'.
           05  FILLER                                PIC X(13) VALUE
            X'03810F058201500F8338310113'.

      *                          : Unused but still required in call.  *
       01  QVEXPNL0-3.
           05  FILLER                         PIC X.


       01  QVEXPNL0-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PRESCAN-PROGRAM                PIC X(20) VALUE SPACE.
           05  PRESCAN-PERCENT                PIC 9(3) VALUE ZERO.
      *
