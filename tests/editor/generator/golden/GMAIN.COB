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
      *:-            Panel Name: GMAIN       Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Main           *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 873            *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *                                                                *
      *:> The main window of the order entry                           *
      *                                                                *
      ******************************************************************


       01  GMAIN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  GMAIN-1-HEADER.
             10  GMAIN-CURRENT-PANELSET.
               15  GMAIN-PANEL-NAME        PIC X(8) VALUE 'GMAIN'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  GMAIN-EVENT-ID             PIC S9(4) COMP-5 VALUE 0.
               88  GMAIN-EVENT-AUTO-RETURN            VALUE 0.
               88  GMAIN-EVENT-INACTIVATED            VALUES 8901 8903.
               88  GMAIN-EVENT-MINIMIZED              VALUE 8903.
               88  GMAIN-EVENT-TIMEOUT                VALUE 8902.
               88  GMAIN-EVENT-ACTIVATED              VALUE 8900.
               88  GMAIN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  GMAIN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  GMAIN-MENU-OPEN                    VALUE 101.
               88  GMAIN-MENU-EXIT                    VALUE 102.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  GMAIN-DISPLAY-OPTION       PIC S9(4) COMP-5 VALUE 1.
      *                         : This will display & await user input.
               88  GMAIN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  GMAIN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  GMAIN-DO-CLOSE                     VALUE 2.
               88  GMAIN-DO-MINIMIZE                  VALUE 3.
               88  GMAIN-DO-MAXIMIZE                  VALUE 4.
               88  GMAIN-DO-RESTORE                   VALUE 5.
               88  GMAIN-DO-ACTIVATE                  VALUE 6.
               88  GMAIN-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : No Tesk bar button shown if set.
      *                         : (Inaccessible when minimized).
               88  GMAIN-DO-HIDE-TASKBUTTON           VALUE 9.
               88  GMAIN-DO-UNHIDE-TASKBUTTON         VALUE 11.
               88  GMAIN-DO-CHANGE-LANGUAGE           VALUE 30.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  GMAIN-ACTIVATED-PANELSET.
               15  GMAIN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  GMAIN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  GMAIN-HWNDMAIN              PIC X(4) VALUE LOW-VALUES.
             10  GMAIN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.

      *                         :---------------------------------------
      *                         : Indicates current language.
      **                        :   Allows changing language:
      **                        :   Set Language desired below and
      **                        :   SET x-DO-CHANGE-LANGUAGE TO TRUE
      *                         :---------------------------------------
             10  GMAIN-LANGUAGE-SELECTED   PIC S9(4) COMP-5 VALUE 1.
               88  GMAIN-LANGUAGE-ENGLISH              VALUE 1.
               88  GMAIN-LANGUAGE-DUTCH                VALUE 2.
      *
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  GMAIN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  GMAIN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  GMAIN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  GMAIN-MESSAGE-BAR-BEEP             VALUE 1.
               88  GMAIN-MESSAGE-BEEP-RED             VALUE 41.
               88  GMAIN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  GMAIN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  GMAIN-MESSAGE-BAR-SILENT           VALUE 2.
               88  GMAIN-MESSAGE-SILENT-RED           VALUE 51.
               88  GMAIN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  GMAIN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  GMAIN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  GMAIN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  GMAIN-SIZE-POSITION.
      *                         : In Pixels
               15  GMAIN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  GMAIN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  GMAIN-WIDTH            PIC S9(9) COMP-5 VALUE 220.
               15  GMAIN-HEIGHT           PIC S9(9) COMP-5 VALUE 140.

           05  GMAIN-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  GMAIN-MENU-SWITCHES VALUE SPACE.
               15  GMAIN-DIS-MENU-OPEN                PIC X.
                 88  GMAIN-MENU-OPEN-DISABLED         VALUE 'Y'.
                 88  GMAIN-MENU-OPEN-ENABLED          VALUE ' '.
               15  GMAIN-CHK-MENU-OPEN                PIC X.
                 88  GMAIN-MENU-OPEN-CHKED            VALUE 'Y'.
                 88  GMAIN-MENU-OPEN-UNCHK            VALUE ' '.
      *
      *                         :---------------------------------------
      *                         : Status-bar Cells:
      *                         :  Move data to these fields to load
      *                         :  the corresponding user-managed
      *                         :  status-bar cell.
      *                         :---------------------------------------
             10  GMAIN-SB-CELLS      VALUE SPACE.
               15  GMAIN-SB-CELL-01                   PIC X(20).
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
             10  GMAIN-STRINGS-ENGLISH.
                 20  FILLER-STRING                   PIC X(26) VALUE
              'Order entry&File&OpenE&xit'.
             10  GMAIN-STRINGS-DUTCH.
                 20  FILLER-STRING                   PIC X(32) VALUE
              'Orderinvoer&File 2&Open 2E&xit 2'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  GMAIN-TIMEOUT-TYPE                   PIC X VALUE '1'.
      *                         :  Turns off timeouts.
               88  GMAIN-TIMEOUT-OFF                  VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  GMAIN-TIMEOUT-USERINACTIVE         VALUE '1'.
      *                         :  Timeout after each display call
               88  GMAIN-TIMEOUT-DISPLAY              VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  GMAIN-TIMEOUT-1ST-DISPLAY          VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  GMAIN-TIMEOUT-SECONDS                PIC 9(5) VALUE
                                              300.
      *                         :---------------------------------------

       01  GMAIN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFD0010000DB000000060004010000060000008401000081FE03' &
            X'81C40381AE0381AE0381AE0781B01BC23201000032010000380100' &
            X'004A0100004A0100004A0100004A0100004A0100005C01000086'.
           05  FILLER                                PIC X(80) VALUE
            X'010000C2010000C201000086010000C2010000C2010000CE010000' &
            X'CE012E810103810B03810209810307810703810E0983CF00DC0381' &
            X'8C178503000200012B810103830B000C03830500110383050016'.
           05  FILLER                                PIC X(59) VALUE
            X'03810513811B03830B0026038307002D0383070034038107138230' &
            X'310481100D833032650D81AF038330326611811403830F000A0381' &
            X'0D83000000'.

      *                         : DO NOT MODIFY this section.          *
       01  GMAIN-3.
           05  FILLER                         PIC S99 VALUE -10.
           05  FILLER                         PIC S9  VALUE -9.
           05  FILLER                         PIC S99 VALUE +10.
           05  FILLER                         PIC S9  VALUE +9.

       01  GMAIN-4.
      * ------------------------: Instance handle assigned to
      *                         : your application by Windows.
      *                         : Provided for information only.
           05  GMAIN-HINSTANCE               PIC X(4).
      * ------------------------: Specifies whether multiple instances
      *                         : of your application may be run
      *                         : concurrently.  If not, an
      *                         : attempt to launch a second copy
      *                         : will activate the first instance.
           05  FILLER                         PIC X VALUE 'N'.
             88  GMAIN-MULTIPLE-INSTANCE-YES VALUE 'Y'.
             88  GMAIN-MULTIPLE-INSTANCE-NO  VALUE 'N'.
      * ------------------------: Registry keys GUI Quorvel uses
      *                         : if storing data in the registry.
           05  GMAIN-COMPANY-NAME-KEY        PIC X(50) VALUE
                   'Quorvel Example Company'.
           05  GMAIN-APPLICATION-NAME-KEY    PIC X(30) VALUE 'Orders'.
      * ------------------------: GUI Quorvel version information
           05  GMAIN-RUNTIME-VERSION.
             10  GMAIN-RUNTIME-VERSION-MAJOR   PIC 9 VALUE ZERO.
             10  GMAIN-RUNTIME-VERSION-MINOR   PIC 9 VALUE ZERO.
             10  GMAIN-RUNTIME-VERSION-LEVEL   PIC 9(3) VALUE ZERO.

      * ------------------------: Help Subsystem type to use
           05  GMAIN-HELP-SUBSYSTEM.
             10  GMAIN-HELP-SUBSYSTEM-TYPE  PIC XXX VALUE 'CHM'.
               88  GMAIN-HELP-NOT-USED           VALUE SPACE.
               88  GMAIN-HELP-HTMLHELP-GENNED  VALUE 'CHM'.
               88  GMAIN-HELP-HTMLHELP-GUSTOM  VALUE 'CHC'.
               88  GMAIN-HELP-WINHELP          VALUE 'HLP'.
               88  GMAIN-HELP-QUORVEL-HTML     VALUE 'HTM'.
               88  GMAIN-HELP-INTERNET-HTML    VALUE 'URL'.

      * ------------------------: Location/URL of help files
      *                         : Examples http://www.example.com/help/
      *                         :          C:\HELPDOCS\
             10  GMAIN-HELP-ROOT       PIC X(121) VALUE LOW-VALUES.
      *                         : If this is set (it is the default)
      *                         : help subsystem will expect to find
      *                         : help in the HELP subdirectory within
      *                         : the directory from which the program
      *                         : was loaded.
               88  GMAIN-DEFAULT-HELP-ROOT  VALUE LOW-VALUES.
      * ------------------------: These fields will be returned if
      *                         : the application is running under
      *                         : the Client Server Layer.
           05  GMAIN-CONNECTION-INFO.
             10  GMAIN-CLIENT-IP         PIC X(15) VALUE LOW-VALUES.
             10  GMAIN-CLIENT-PORT       PIC 9(5)  VALUE ZERO.
             10  GMAIN-CLIENT-USER-ID    PIC X(20) VALUE LOW-VALUES.
             10  FILLER                PIC X(16) VALUE LOW-VALUES.
           05  FILLER                PIC X(118) VALUE LOW-VALUES.
      *
