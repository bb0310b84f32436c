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
      *:-            Panel Name: QVEMAIN     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Main-MDI       *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1790           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEMAIN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEMAIN-1-HEADER.
             10  QVEMAIN-CURRENT-PANELSET.
               15  QVEMAIN-PANEL-NAME        PIC X(8) VALUE 'QVEMAIN'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEMAIN-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QVEMAIN-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEMAIN-EVENT-INACTIVATED            VALUES
                                              8901 8903.
               88  QVEMAIN-EVENT-MINIMIZED              VALUE 8903.
               88  QVEMAIN-EVENT-ACTIVATED              VALUE 8900.
               88  QVEMAIN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEMAIN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEMAIN-EVENT-MB-ABORT               VALUE 8050.
               88  QVEMAIN-EVENT-MB-CANCEL              VALUE 8051.
               88  QVEMAIN-EVENT-MB-CONTINUE            VALUE 8052.
               88  QVEMAIN-EVENT-MB-IGNORE              VALUE 8053.
               88  QVEMAIN-EVENT-MB-NO                  VALUE 8054.
               88  QVEMAIN-EVENT-MB-OK                  VALUE 8055.
               88  QVEMAIN-EVENT-MB-RETRY               VALUE 8056.
               88  QVEMAIN-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  QVEMAIN-EVENT-MB-YES                 VALUE 8058.
               88  QVEMAIN-MENU-OPEN                    VALUE 2.
               88  QVEMAIN-MENU-NEW                     VALUE 3.
               88  QVEMAIN-MENU-PROFILE-SELECT          VALUE 28.
               88  QVEMAIN-MENU-PROFILE-EDIT            VALUE 29.
               88  QVEMAIN-MENU-PROFILE-NEW             VALUE 30.
               88  QVEMAIN-MENU-PANEL-INDEX             VALUE 34.
               88  QVEMAIN-MENU-MASS-CHANGE             VALUE 36.
               88  QVEMAIN-MENU-HELP-GENERATOR          VALUE 37.
               88  QVEMAIN-MENU-RECENT-01               VALUE 11.
               88  QVEMAIN-MENU-RECENT-02               VALUE 12.
               88  QVEMAIN-MENU-RECENT-03               VALUE 14.
               88  QVEMAIN-MENU-RECENT-04               VALUE 15.
               88  QVEMAIN-MENU-RECENT-05               VALUE 16.
               88  QVEMAIN-MENU-RECENT-06               VALUE 17.
               88  QVEMAIN-MENU-RECENT-07               VALUE 18.
               88  QVEMAIN-MENU-RECENT-08               VALUE 19.
               88  QVEMAIN-MENU-RECENT-09               VALUE 20.
               88  QVEMAIN-MENU-RECENT-10               VALUE 21.
               88  QVEMAIN-MENU-RECENT-11               VALUE 22.
               88  QVEMAIN-MENU-RECENT-12               VALUE 23.
               88  QVEMAIN-MENU-EXIT                    VALUE 26.
               88  QVEMAIN-MENU-EDITOR-REVISION         VALUE 31.
               88  QVEMAIN-MENU-RUNTIME-VERSION         VALUE 32.
               88  QVEMAIN-MENU-CHECK-FOR-UPDATE        VALUE 38.
               88  QVEMAIN-MENU-ABOUT                   VALUE 33.
               88  QVEMAIN-MENU-HELP-CONTENTS           VALUE 9020.
               88  QVEMAIN-MENU-HELP-INDEX              VALUE 9021.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEMAIN-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 1.
      *                         : This will display & await user input.
               88  QVEMAIN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEMAIN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEMAIN-DO-CLOSE                     VALUE 2.
               88  QVEMAIN-DO-MINIMIZE                  VALUE 3.
               88  QVEMAIN-DO-MAXIMIZE                  VALUE 4.
               88  QVEMAIN-DO-RESTORE                   VALUE 5.
               88  QVEMAIN-DO-ACTIVATE                  VALUE 6.
               88  QVEMAIN-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : No Tesk bar button shown if set.
      *                         : (Inaccessible when minimized).
               88  QVEMAIN-DO-HIDE-TASKBUTTON           VALUE 9.
               88  QVEMAIN-DO-UNHIDE-TASKBUTTON         VALUE 11.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEMAIN-ACTIVATED-PANELSET.
               15  QVEMAIN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEMAIN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEMAIN-HWNDMAIN            PIC X(4) VALUE LOW-VALUES.
             10  QVEMAIN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  QVEMAIN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEMAIN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEMAIN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEMAIN-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEMAIN-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEMAIN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEMAIN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEMAIN-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEMAIN-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEMAIN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEMAIN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEMAIN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEMAIN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  QVEMAIN-MESSAGE-DESTINATION.
               15  QVEMAIN-MSGBOX-ICON      PIC 9.
                 88  QVEMAIN-MB-INFO-ICON               VALUE 0.
                 88  QVEMAIN-MB-EXCLAIM-ICON            VALUE 1.
                 88  QVEMAIN-MB-QUESTION-ICON           VALUE 2.
                 88  QVEMAIN-MB-STOP-ICON               VALUE 3.
               15  QVEMAIN-MSGBOX-BUTTONS   PIC 9.
                 88  QVEMAIN-MB-BTN-OK                  VALUE 0.
                 88  QVEMAIN-MB-BTN-OKCANCEL            VALUE 2.
                 88  QVEMAIN-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  QVEMAIN-MB-BTN-YESNO               VALUE 4.
                 88  QVEMAIN-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  QVEMAIN-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  QVEMAIN-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEMAIN-SIZE-POSITION.
      *                         : In Pixels
               15  QVEMAIN-X-POSITION       PIC S9(9) COMP-5 VALUE  10.
               15  QVEMAIN-Y-POSITION       PIC S9(9) COMP-5 VALUE  100.
      *                         : In Dialog Box Units
               15  QVEMAIN-WIDTH            PIC S9(9) COMP-5 VALUE 567.
               15  QVEMAIN-HEIGHT           PIC S9(9) COMP-5 VALUE 400.

           05  QVEMAIN-1-VARIABLE-PORTION.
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
             10  QVEMAIN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(120) VALUE
              'GUI Quorvel Panel Editor                              ' &
              '                                                      ' &
              '            '.
               15  M--MENU-0001                      PIC X(5) VALUE
              '&File'.
               15  M--MENU-OPEN                      PIC X(8) VALUE
              '&Open...'.
               15  M--MENU-NEW                       PIC X(4) VALUE
              '&New'.
               15  M--MENU-0004                      PIC X(19) VALUE
              'Application Profile'.
               15  M--MENU-PROFILE-SELECT            PIC X(10) VALUE
              '&Select...'.
               15  M--MENU-PROFILE-EDIT              PIC X(12) VALUE
              'Edit Profile'.
               15  M--MENU-PROFILE-NEW               PIC X(21) VALUE
              'Create New Profile...'.
               15  M--MENU-PANEL-INDEX               PIC X(11) VALUE
              'Panel Index'.
               15  M--MENU-MASS-CHANGE               PIC X(26) VALUE
              'Panel Mass Change Facility'.
               15  M--MENU-HELP-GENERATOR            PIC X(14) VALUE
              'Help Generator'.
               15  M--MENU-RECENT-01                 PIC X(28) VALUE
              'Recent file 1               '.
               15  M--MENU-RECENT-02                 PIC X(28) VALUE
              'Recent file 2               '.
               15  M--MENU-RECENT-03                 PIC X(28) VALUE
              'Recent file 3               '.
               15  M--MENU-RECENT-04                 PIC X(28) VALUE
              'Recent file 4               '.
               15  M--MENU-RECENT-05                 PIC X(28) VALUE
              'Recent file 5               '.
               15  M--MENU-RECENT-06                 PIC X(28) VALUE
              'Recent file 6               '.
               15  M--MENU-RECENT-07                 PIC X(28) VALUE
              'Recent file 7               '.
               15  M--MENU-RECENT-08                 PIC X(28) VALUE
              'Recent file 8               '.
               15  M--MENU-RECENT-09                 PIC X(28) VALUE
              'Recent file 9               '.
               15  M--MENU-RECENT-10                 PIC X(28) VALUE
              'Recent file 10              '.
               15  M--MENU-RECENT-11                 PIC X(28) VALUE
              'Recent file 11              '.
               15  M--MENU-RECENT-12                 PIC X(28) VALUE
              'Recent file 12              '.
               15  M--MENU-EXIT                      PIC X(4) VALUE
              'Exit'.
               15  M--MENU-0024                      PIC X(5) VALUE
              '&Help'.
               15  M--MENU-EDITOR-REVISION           PIC X(15) VALUE
              'Editor Revision'.
               15  M--MENU-RUNTIME-VERSION           PIC X(15) VALUE
              'Runtime Version'.
               15  M--MENU-CHECK-FOR-UPDATE          PIC X(16) VALUE
              'Check For Update'.
               15  M--MENU-ABOUT                     PIC X(6) VALUE
              '&About'.
               15  M--MENU-HELP-CONTENTS             PIC X(9) VALUE
              '&Contents'.
               15  M--MENU-HELP-INDEX                PIC X(11) VALUE
              'Help &Index'.
               15  E--EXTRA-STRING-001               PIC X(50) VALUE
              'GUI Quorvel Panel Editor                          '.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEMAIN-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEMAIN-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEMAIN-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEMAIN-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEMAIN-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEMAIN-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEMAIN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF06050000F30100000700810300000600000084010000857B03' &
            X'0000AE0381AE0381AE27C2320100003201000038010000EC010000' &
            X'EC010000EC010000EC010000F2010000A6020000A6020000FE04'.
           05  FILLER                                PIC X(80) VALUE
            X'0000FE040000A6020000FE040000FE0400000405000004052E8501' &
            X'0020007803810109811E03810103813E03813E0988CF0037020000' &
            X'900105810110851E000100012B81010383780079038305007E03'.
           05  FILLER                                PIC X(80) VALUE
            X'83080086038304008A038313009D03830A00A703830C00B3038315' &
            X'00C803830B00D303831A00ED03830E00FB03F91C00170100001C00' &
            X'330100001C004F0100001C006B0100001C00870100001C00A301'.
           05  FILLER                                PIC X(80) VALUE
            X'00001C00BF0100001C00DB0100001C00F70100001C00130200001C' &
            X'002F0200001C004B02000004004F0200000500540200000F006302' &
            X'00000F0072020000100082020000060088020000090091020000'.
           05  FILLER                                PIC X(80) VALUE
            X'0B009C020000327F368230310481100D8330320211833032031182' &
            X'30320481100D8330331C118330331D118330331E11833032221183' &
            X'30322411833032250481080C8330320B118330320C118330320E'.
           05  FILLER                                PIC X(80) VALUE
            X'118330320F11833032101183303211118330321211833032131183' &
            X'303214118330321511833032161183303217118330321A11823031' &
            X'0481100D8330321F118330322011833032261183303221118430'.
           05  FILLER                                PIC X(19) VALUE
            X'323C23108430323D2310813C03810783000000'.

      *                         : DO NOT MODIFY this section.          *
       01  QVEMAIN-3.
           05  FILLER                         PIC S99 VALUE -10.
           05  FILLER                         PIC S9  VALUE -9.
           05  FILLER                         PIC S99 VALUE +10.
           05  FILLER                         PIC S9  VALUE +9.

       01  QVEMAIN-4.
      * ------------------------: Instance handle assigned to
      *                         : your application by Windows.
      *                         : Provided for information only.
           05  QVEMAIN-HINSTANCE               PIC X(4).
      * ------------------------: Specifies whether multiple instances
      *                         : of your application may be run
      *                         : concurrently.  If not, an
      *                         : attempt to launch a second copy
      *                         : will activate the first instance.
           05  FILLER                         PIC X VALUE 'N'.
             88  QVEMAIN-MULTIPLE-INSTANCE-YES VALUE 'Y'.
             88  QVEMAIN-MULTIPLE-INSTANCE-NO  VALUE 'N'.
      * ------------------------: Registry keys GUI Quorvel uses
      *                         : if storing data in the registry.
           05  QVEMAIN-COMPANY-NAME-KEY        PIC X(50) VALUE
                   'Brevlund'.
           05  QVEMAIN-APPLICATION-NAME-KEY    PIC X(30) VALUE
                   'GUI Quorvel Editor'.
      * ------------------------: GUI Quorvel version information
           05  QVEMAIN-RUNTIME-VERSION.
             10  QVEMAIN-RUNTIME-VERSION-MAJOR   PIC 9 VALUE ZERO.
             10  QVEMAIN-RUNTIME-VERSION-MINOR   PIC 9 VALUE ZERO.
             10  QVEMAIN-RUNTIME-VERSION-LEVEL   PIC 9(3) VALUE ZERO.

      * ------------------------: Help Subsystem type to use
           05  QVEMAIN-HELP-SUBSYSTEM.
             10  QVEMAIN-HELP-SUBSYSTEM-TYPE  PIC XXX VALUE 'CHC'.
               88  QVEMAIN-HELP-NOT-USED           VALUE SPACE.
               88  QVEMAIN-HELP-HTMLHELP-GENNED  VALUE 'CHM'.
               88  QVEMAIN-HELP-HTMLHELP-GUSTOM  VALUE 'CHC'.
               88  QVEMAIN-HELP-WINHELP          VALUE 'HLP'.
               88  QVEMAIN-HELP-QUORVEL-HTML     VALUE 'HTM'.
               88  QVEMAIN-HELP-INTERNET-HTML    VALUE 'URL'.

      * ------------------------: Location/URL of help files
      *                         : Examples http://www.example.com/help/
      *                         :          C:\HELPDOCS\
             10  QVEMAIN-HELP-ROOT       PIC X(121) VALUE LOW-VALUES.
      *                         : If this is set (it is the default)
      *                         : help subsystem will expect to find
      *                         : help in the HELP subdirectory within
      *                         : the directory from which the program
      *                         : was loaded.
               88  QVEMAIN-DEFAULT-HELP-ROOT  VALUE LOW-VALUES.
      * ------------------------: These fields will be returned if
      *                         : the application is running under
      *                         : the Client Server Layer.
           05  QVEMAIN-CONNECTION-INFO.
             10  QVEMAIN-CLIENT-IP         PIC X(15) VALUE LOW-VALUES.
             10  QVEMAIN-CLIENT-PORT       PIC 9(5)  VALUE ZERO.
             10  QVEMAIN-CLIENT-USER-ID    PIC X(20) VALUE LOW-VALUES.
             10  FILLER                PIC X(16) VALUE LOW-VALUES.
           05  FILLER                PIC X(118) VALUE LOW-VALUES.
      *
