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
      *:-            Panel Name: PQVEADJ1    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1011           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEADJ1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEADJ1-1-HEADER.
             10  PQVEADJ1-CURRENT-PANELSET.
               15  PQVEADJ1-PANEL-NAME        PIC X(8) VALUE 'PQVEADJ1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEADJ1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEADJ1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEADJ1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEADJ1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEADJ1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEADJ1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEADJ1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEADJ1-DROP-OFFENDING               VALUE 1.
               88  PQVEADJ1-SELECT-OFFENDING             VALUE 2.
               88  PQVEADJ1-LEAVE-SELECTION              VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEADJ1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEADJ1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEADJ1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEADJ1-DO-CLOSE                     VALUE 2.
               88  PQVEADJ1-DO-MINIMIZE                  VALUE 3.
               88  PQVEADJ1-DO-MAXIMIZE                  VALUE 4.
               88  PQVEADJ1-DO-RESTORE                   VALUE 5.
               88  PQVEADJ1-DO-ACTIVATE                  VALUE 6.
               88  PQVEADJ1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEADJ1-ACTIVATED-PANELSET.
               15  PQVEADJ1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEADJ1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEADJ1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEADJ1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PQVEADJ1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEADJ1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEADJ1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEADJ1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEADJ1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEADJ1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEADJ1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEADJ1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEADJ1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEADJ1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEADJ1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEADJ1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEADJ1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEADJ1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEADJ1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEADJ1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEADJ1-WIDTH            PIC S9(9) COMP-5 VALUE 230.
               15  PQVEADJ1-HEIGHT           PIC S9(9) COMP-5 VALUE 165.

           05  PQVEADJ1-1-VARIABLE-PORTION.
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
             10  PQVEADJ1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Container Violation'.
               15  M--DROP-OFFENDING                 PIC X(46) VALUE
              'Drop the offending controls from the selection'.
               15  M--SELECT-OFFENDING               PIC X(60) VALUE
              'Select only the offending controls and let me work wit' &
              'h them'.
               15  M--LEAVE-SELECTION                PIC X(46) VALUE
              'Leave the selection as is and continue working'.
               15  C--CTL-0001                       PIC X(117) VALUE
              'Some controls would have escaped their containing grou' &
              'pboxes if the spacing adjustments you requested were p' &
              'erformed.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(104) VALUE
              'Because you requested that groupbox contents be kept i' &
              'nside the groupbox, the spacing was NOT performed.'.
               15  C--CTL-0002                       PIC X(46) VALUE
              'Drop the offending controls from the selection'.
               15  C--CTL-0003                       PIC X(60) VALUE
              'Select only the offending controls and let me work wit' &
              'h them'.
               15  C--CTL-0004                       PIC X(46) VALUE
              'Leave the selection as is and continue working'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEADJ1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEADJ1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEADJ1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEADJ1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEADJ1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEADJ1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEADJ1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF86020000190100000200D8020000010000000100000085D202' &
            X'0000AE0381AE0381AE27C23201000032010000380100004A010000' &
            X'6201000062010000620100006201000074010000740100008402'.
           05  FILLER                                PIC X(80) VALUE
            X'0000840200004802000084020000840200008402000084022E8101' &
            X'0381E103810103810405810307810B03810B088408C800E60381A5' &
            X'1781032F8101038313001403832E004203833C007E03832E00AC'.
           05  FILLER                                PIC X(80) VALUE
            X'0393E1008D0100002E00BB0100003C00F70100002E138107118108' &
            X'0381080381D6038140058201500F81080F830100080381500381D6' &
            X'0381100384010001500F81080F830200080381660381D6038110'.
           05  FILLER                                PIC X(41) VALUE
            X'058201500F81080F8303000803817C0381D6038110058201500F83' &
            X'3831011183383102118338310313'.

      *                          : Unused but still required in call.  *
       01  PQVEADJ1-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  PQVEADJ1-4.
           05  FILLER                         PIC X.
      *
