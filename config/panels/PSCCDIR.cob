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
      *:-            Panel Name: PSCCDIR     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1039           *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSCCDIR-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSCCDIR-1-HEADER.
             10  PSCCDIR-CURRENT-PANELSET.
               15  PSCCDIR-PANEL-NAME        PIC X(8) VALUE 'PSCCDIR'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSCCDIR-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSCCDIR-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PSCCDIR-EVENT-AUTO-RETURN            VALUE 0.
               88  PSCCDIR-EVENT-INACTIVATED            VALUE 8901.
               88  PSCCDIR-EVENT-ACTIVATED              VALUE 8900.
               88  PSCCDIR-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSCCDIR-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSCCDIR-BROWSE                       VALUE 1.
               88  PSCCDIR-CANCEL                       VALUE 2.
               88  PSCCDIR-OK                           VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSCCDIR-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSCCDIR-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSCCDIR-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSCCDIR-DO-CLOSE                     VALUE 2.
               88  PSCCDIR-DO-MINIMIZE                  VALUE 3.
               88  PSCCDIR-DO-MAXIMIZE                  VALUE 4.
               88  PSCCDIR-DO-RESTORE                   VALUE 5.
               88  PSCCDIR-DO-ACTIVATE                  VALUE 6.
               88  PSCCDIR-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSCCDIR-ACTIVATED-PANELSET.
               15  PSCCDIR-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSCCDIR-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSCCDIR-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PSCCDIR-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSCCDIR-ACTIVE-FIELD-DATA.
               15  PSCCDIR-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PSCCDIR-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSCCDIR-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSCCDIR-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSCCDIR-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSCCDIR-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSCCDIR-MESSAGE-BEEP-RED             VALUE 41.
               88  PSCCDIR-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSCCDIR-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSCCDIR-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSCCDIR-MESSAGE-SILENT-RED           VALUE 51.
               88  PSCCDIR-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSCCDIR-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSCCDIR-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSCCDIR-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSCCDIR-SIZE-POSITION.
      *                         : In Pixels
               15  PSCCDIR-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSCCDIR-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSCCDIR-WIDTH            PIC S9(9) COMP-5 VALUE 264.
               15  PSCCDIR-HEIGHT           PIC S9(9) COMP-5 VALUE 62.

           05  PSCCDIR-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSCCDIR-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PSCCDIR-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSCCDIR-ATTRIBUTE-TABLE.
               15  CONFIG-DIRECTORY-A.
                 20  CONFIG-DIRECTORY-P               PIC X.
                 20  CONFIG-DIRECTORY-C               PIC S9(4) COMP-5.
                 20  CONFIG-DIRECTORY-O               PIC X.
                 20  CONFIG-DIRECTORY-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSCCDIR-ATTRIBUTE-TABLE.
               15  PSCCDIR-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PSCCDIR-IDX.
                 20  PSCCDIR-FIELD-PAINT              PIC X.
                 20  PSCCDIR-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PSCCDIR-FIELD-OPTION             PIC X.
                 20  PSCCDIR-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PSCCDIR-MENU-SWITCHES VALUE SPACE.
               15  PSCCDIR-DIS-BROWSE                 PIC X.
                 88  PSCCDIR-BROWSE-DISABLED          VALUE 'Y'.
                 88  PSCCDIR-BROWSE-ENABLED           VALUE ' '.
                 88  PSCCDIR-BROWSE-FOCUSED           VALUE 'F'.
               15  FILLER                             PIC X.
               15  PSCCDIR-DIS-OK                     PIC X.
                 88  PSCCDIR-OK-DISABLED              VALUE 'Y'.
                 88  PSCCDIR-OK-ENABLED               VALUE ' '.
                 88  PSCCDIR-OK-FOCUSED               VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PSCCDIR-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(40) VALUE
              'GUI Quorvel Network Client Configuration'.
               15  M--BROWSE                         PIC X(9) VALUE
              'Browse...'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  C--CTL-0001                       PIC X(53) VALUE
              'Directory where server configuration files are stored'.
               15  C--CTL-0003                       PIC X(9) VALUE
              'Browse...'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0005                       PIC X(2) VALUE
              'OK'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSCCDIR-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSCCDIR-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSCCDIR-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PSCCDIR-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSCCDIR-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSCCDIR-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSCCDIR-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFC70200004201000002003C0100000100000090010000853601' &
            X'0000B70381AE0381AE0381B323C23201000032010000380100004A' &
            X'010000680100006E0100006E0100006E01000080010000800100'.
           05  FILLER                                PIC X(80) VALUE
            X'00C5020000C502000089020000C5020000C5020000C5020000C502' &
            X'2E8101038135038101038305000103810307810D03810D088808C8' &
            X'00080100003E1781032F81010383280029038309003203830600'.
           05  FILLER                                PIC X(80) VALUE
            X'38038302003A03813507816F0383090078038306007E0381021981' &
            X'0711810803810A0381D0038108058201500F810107810103839001' &
            X'010381080381140381F803810C0384800081500D834100080F83'.
           05  FILLER                                PIC X(80) VALUE
            X'01000803812803813C03810E058201500F81080F8302004A038128' &
            X'03813C03810E058201500F81080F8303008C03812803813C03810E' &
            X'0384010001500F833831010D81B4038338310211833831030D81'.
           05  FILLER                                PIC X(2) VALUE
            X'B605'.

      *                          : Unused but still required in call.  *
       01  PSCCDIR-3.
           05  FILLER                         PIC X.


       01  PSCCDIR-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CONFIG-DIRECTORY               PIC X(400) VALUE SPACE.
      *
