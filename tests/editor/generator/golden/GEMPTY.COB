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
      *:-            Panel Name: GEMPTY      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 369            *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  GEMPTY-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  GEMPTY-1-HEADER.
             10  GEMPTY-CURRENT-PANELSET.
               15  GEMPTY-PANEL-NAME        PIC X(8) VALUE 'GEMPTY'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  GEMPTY-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  GEMPTY-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  GEMPTY-EVENT-AUTO-RETURN            VALUE 0.
               88  GEMPTY-EVENT-INACTIVATED            VALUE 8901.
               88  GEMPTY-EVENT-ACTIVATED              VALUE 8900.
               88  GEMPTY-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  GEMPTY-EVENT-CLOSE-AND-STOP         VALUE 8010.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  GEMPTY-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  GEMPTY-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  GEMPTY-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  GEMPTY-DO-CLOSE                     VALUE 2.
               88  GEMPTY-DO-MINIMIZE                  VALUE 3.
               88  GEMPTY-DO-MAXIMIZE                  VALUE 4.
               88  GEMPTY-DO-RESTORE                   VALUE 5.
               88  GEMPTY-DO-ACTIVATE                  VALUE 6.
               88  GEMPTY-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  GEMPTY-ACTIVATED-PANELSET.
               15  GEMPTY-ACTIVATED-PANEL-NAME   PIC X(8).
               15  GEMPTY-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  GEMPTY-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  GEMPTY-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  GEMPTY-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  GEMPTY-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  GEMPTY-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  GEMPTY-MESSAGE-BAR-BEEP             VALUE 1.
               88  GEMPTY-MESSAGE-BEEP-RED             VALUE 41.
               88  GEMPTY-MESSAGE-BEEP-GREEN           VALUE 42.
               88  GEMPTY-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  GEMPTY-MESSAGE-BAR-SILENT           VALUE 2.
               88  GEMPTY-MESSAGE-SILENT-RED           VALUE 51.
               88  GEMPTY-MESSAGE-SILENT-GREEN         VALUE 52.
               88  GEMPTY-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  GEMPTY-MESSAGE-BAR-PERSIST          VALUE 3.
               88  GEMPTY-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  GEMPTY-SIZE-POSITION.
      *                         : In Pixels
               15  GEMPTY-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  GEMPTY-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  GEMPTY-WIDTH            PIC S9(9) COMP-5 VALUE 220.
               15  GEMPTY-HEIGHT           PIC S9(9) COMP-5 VALUE 140.

           05  GEMPTY-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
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
             10  GEMPTY-STRINGS-ENGLISH.
                 20  FILLER-STRING                   PIC X(28) VALUE
              'Nothing to enterPlease wait.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  GEMPTY-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  GEMPTY-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  GEMPTY-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  GEMPTY-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  GEMPTY-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  GEMPTY-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  GEMPTY-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF750100009F0000000200D0000000010000000100000081CA03' &
            X'81AE0381AE0381AE27C2320100003201000038010000380100003E' &
            X'0100003E0100003E0100003E0100003E0100003E010000730100'.
           05  FILLER                                PIC X(79) VALUE
            X'00730100007301000073010000730100007301000073012E810103' &
            X'81100381010381010D81020381020983C800DC03818C4781010383' &
            X'10001103830C000711810A03810A03816403810A0582015011'.

      *                          : Unused but still required in call.  *
       01  GEMPTY-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  GEMPTY-4.
           05  FILLER                         PIC X.
      *
