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
      *:-            Panel Name: QXCHG1      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1225           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXCHG1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXCHG1-1-HEADER.
             10  QXCHG1-CURRENT-PANELSET.
               15  QXCHG1-PANEL-NAME        PIC X(8) VALUE 'QXCHG1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QXCHG1-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXCHG1-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  QXCHG1-EVENT-AUTO-RETURN            VALUE 0.
               88  QXCHG1-EVENT-INACTIVATED            VALUE 8901.
               88  QXCHG1-EVENT-ACTIVATED              VALUE 8900.
               88  QXCHG1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXCHG1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXCHG1-EXECUTE                      VALUE 1.
               88  QXCHG1-SELECT-ITEMS                 VALUE 2.
               88  QXCHG1-EXIT                         VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXCHG1-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXCHG1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXCHG1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXCHG1-DO-CLOSE                     VALUE 2.
               88  QXCHG1-DO-MINIMIZE                  VALUE 3.
               88  QXCHG1-DO-MAXIMIZE                  VALUE 4.
               88  QXCHG1-DO-RESTORE                   VALUE 5.
               88  QXCHG1-DO-ACTIVATE                  VALUE 6.
               88  QXCHG1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXCHG1-ACTIVATED-PANELSET.
               15  QXCHG1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXCHG1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXCHG1-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  QXCHG1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QXCHG1-ACTIVE-FIELD-DATA.
               15  QXCHG1-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  QXCHG1-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QXCHG1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXCHG1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXCHG1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXCHG1-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXCHG1-MESSAGE-BEEP-RED             VALUE 41.
               88  QXCHG1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXCHG1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXCHG1-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXCHG1-MESSAGE-SILENT-RED           VALUE 51.
               88  QXCHG1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXCHG1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXCHG1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXCHG1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXCHG1-SIZE-POSITION.
      *                         : In Pixels
               15  QXCHG1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXCHG1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXCHG1-WIDTH            PIC S9(9) COMP-5 VALUE 300.
               15  QXCHG1-HEIGHT           PIC S9(9) COMP-5 VALUE 108.

           05  QXCHG1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QXCHG1-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      QXCHG1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QXCHG1-ATTRIBUTE-TABLE.
               15  XCHG1-PATTERN-A.
                 20  XCHG1-PATTERN-P                  PIC X.
                 20  XCHG1-PATTERN-C                  PIC S9(4) COMP-5.
                 20  XCHG1-PATTERN-O                  PIC X.
                 20  XCHG1-PATTERN-M                  PIC X.
               15  XCHG1-MESSAGE-A.
                 20  XCHG1-MESSAGE-P                  PIC X.
                 20  XCHG1-MESSAGE-C                  PIC S9(4) COMP-5.
                 20  XCHG1-MESSAGE-O                  PIC X.
                 20  XCHG1-MESSAGE-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QXCHG1-ATTRIBUTE-TABLE.
               15  QXCHG1-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED QXCHG1-IDX.
                 20  QXCHG1-FIELD-PAINT               PIC X.
                 20  QXCHG1-FIELD-COLOR               PIC S9(4) COMP-5.
                 20  QXCHG1-FIELD-OPTION              PIC X.
                 20  QXCHG1-FIELD-MISC                PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  QXCHG1-MENU-SWITCHES VALUE SPACE.
               15  QXCHG1-DIS-EXECUTE                 PIC X.
                 88  QXCHG1-EXECUTE-DISABLED          VALUE 'Y'.
                 88  QXCHG1-EXECUTE-ENABLED           VALUE ' '.
                 88  QXCHG1-EXECUTE-FOCUSED           VALUE 'F'.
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
             10  QXCHG1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(28) VALUE
              'Mass Change Selection Screen'.
               15  M--EXECUTE                        PIC X(7) VALUE
              'Execute'.
               15  M--SELECT-ITEMS                   PIC X(25) VALUE
              'Select Items to change...'.
               15  M--EXIT                           PIC X(4) VALUE
              'Exit'.
               15  C--CTL-0001                       PIC X(53) VALUE
              'Panel Selection Pattern (Drive:\path\file*.extension)'.
               15  C--CTL-0003                       PIC X(124) VALUE
              'Select items that you wish to change/add by pressing t' &
              'he Select Items Button.  Then return to this screen an' &
              'd press Execute.'.
               15  C--CTL-0005                       PIC X(7) VALUE
              'Execute'.
               15  C--CTL-0006                       PIC X(25) VALUE
              'Select Items to change...'.
               15  C--CTL-0007                       PIC X(4) VALUE
              'Exit'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXCHG1-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXCHG1-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXCHG1-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  QXCHG1-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXCHG1-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXCHG1-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXCHG1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF430300007C0100000200D5010000010000007701000085CF01' &
            X'0000BA0381AE0381AE0381B823C23201000032010000380100004A' &
            X'0100007401000080010000800100008001000092010000920100'.
           05  FILLER                                PIC X(80) VALUE
            X'004103000041030000050300004103000041030000410300004103' &
            X'2E810103817C0381010383070002038103078110038110088808C8' &
            X'002C0100006C1781032F810103831C001D038307002403831900'.
           05  FILLER                                PIC X(80) VALUE
            X'3D038304004103813507817603817C0781F203830700F903871900' &
            X'12010000041F810711810803810803851C01000008058201500F81' &
            X'010781010383FF000103810803811403851C0100000C03848000'.
           05  FILLER                                PIC X(80) VALUE
            X'81500D8341000711810803812803851C01000012058201500F8101' &
            X'088601000078000203810803814003851C0100000C038481008158' &
            X'0D834100080F8301000803815603815003810E058201500F8108'.
           05  FILLER                                PIC X(60) VALUE
            X'0F8302006E03815603816403810E0384010001500F81080F830300' &
            X'E803815603813C03810E058201500F833831010D81B90383383102' &
            X'118338310313'.

      *                          : Unused but still required in call.  *
       01  QXCHG1-3.
           05  FILLER                         PIC X.


       01  QXCHG1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  XCHG1-PATTERN                  PIC X(255) VALUE SPACE.
           05  XCHG1-MESSAGE                  PIC X(120) VALUE SPACE.
      *
