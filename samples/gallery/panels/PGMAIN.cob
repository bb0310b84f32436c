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
      *:-            Panel Name: PGMAIN      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Main           *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 763            *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGMAIN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGMAIN-1-HEADER.
             10  PGMAIN-CURRENT-PANELSET.
               15  PGMAIN-PANEL-NAME        PIC X(8) VALUE 'PGMAIN'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGMAIN-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  PGMAIN-EVENT-AUTO-RETURN            VALUE 0.
               88  PGMAIN-EVENT-INACTIVATED            VALUES 8901 8903.
               88  PGMAIN-EVENT-MINIMIZED              VALUE 8903.
               88  PGMAIN-EVENT-ACTIVATED              VALUE 8900.
               88  PGMAIN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGMAIN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGMAIN-MENU-EXIT                    VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGMAIN-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 1.
      *                         : This will display & await user input.
               88  PGMAIN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGMAIN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGMAIN-DO-CLOSE                     VALUE 2.
               88  PGMAIN-DO-MINIMIZE                  VALUE 3.
               88  PGMAIN-DO-MAXIMIZE                  VALUE 4.
               88  PGMAIN-DO-RESTORE                   VALUE 5.
               88  PGMAIN-DO-ACTIVATE                  VALUE 6.
               88  PGMAIN-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : No Tesk bar button shown if set.
      *                         : (Inaccessible when minimized).
               88  PGMAIN-DO-HIDE-TASKBUTTON           VALUE 9.
               88  PGMAIN-DO-UNHIDE-TASKBUTTON         VALUE 11.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGMAIN-ACTIVATED-PANELSET.
               15  PGMAIN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGMAIN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGMAIN-HWNDMAIN             PIC X(4) VALUE LOW-VALUES.
             10  PGMAIN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PGMAIN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGMAIN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGMAIN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGMAIN-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGMAIN-MESSAGE-BEEP-RED             VALUE 41.
               88  PGMAIN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGMAIN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGMAIN-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGMAIN-MESSAGE-SILENT-RED           VALUE 51.
               88  PGMAIN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGMAIN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGMAIN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGMAIN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGMAIN-SIZE-POSITION.
      *                         : In Pixels
               15  PGMAIN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGMAIN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGMAIN-WIDTH            PIC S9(9) COMP-5 VALUE 480.
               15  PGMAIN-HEIGHT           PIC S9(9) COMP-5 VALUE 320.

           05  PGMAIN-1-VARIABLE-PORTION.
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
             10  PGMAIN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(13) VALUE
              'Panel Gallery'.
               15  M--MENU-0001                      PIC X(5) VALUE
              '&File'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              'E&xit'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGMAIN-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PGMAIN-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGMAIN-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  PGMAIN-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGMAIN-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGMAIN-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PGMAIN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF7A010000A60000000600CB000000060000008401000081C503' &
            X'81AE0381AE0381AE27C23201000032010000380100004401000044' &
            X'0100004401000044010000440100005001000050010000780100'.
           05  FILLER                                PIC X(80) VALUE
            X'00780100005001000078010000780100007801000078012E810103' &
            X'810D0381010981020781050381050988CF00E00100004001168102' &
            X'0381012B810103830D000E03830500130381050D823031048110'.
           05  FILLER                                PIC X(6) VALUE
            X'0D8330320113'.

      *                         : DO NOT MODIFY this section.          *
       01  PGMAIN-3.
           05  FILLER                         PIC S99 VALUE -10.
           05  FILLER                         PIC S9  VALUE -9.
           05  FILLER                         PIC S99 VALUE +10.
           05  FILLER                         PIC S9  VALUE +9.

       01  PGMAIN-4.
      * ------------------------: Instance handle assigned to
      *                         : your application by Windows.
      *                         : Provided for information only.
           05  PGMAIN-HINSTANCE               PIC X(4).
      * ------------------------: Specifies whether multiple instances
      *                         : of your application may be run
      *                         : concurrently.  If not, an
      *                         : attempt to launch a second copy
      *                         : will activate the first instance.
           05  FILLER                         PIC X VALUE 'N'.
             88  PGMAIN-MULTIPLE-INSTANCE-YES VALUE 'Y'.
             88  PGMAIN-MULTIPLE-INSTANCE-NO  VALUE 'N'.
      * ------------------------: Registry keys GUI Quorvel uses
      *                         : if storing data in the registry.
           05  PGMAIN-COMPANY-NAME-KEY        PIC X(50) VALUE
                   'Brevlund'.
           05  PGMAIN-APPLICATION-NAME-KEY    PIC X(30) VALUE
                   'GUI Quorvel Panel Gallery'.
      * ------------------------: GUI Quorvel version information
           05  PGMAIN-RUNTIME-VERSION.
             10  PGMAIN-RUNTIME-VERSION-MAJOR   PIC 9 VALUE ZERO.
             10  PGMAIN-RUNTIME-VERSION-MINOR   PIC 9 VALUE ZERO.
             10  PGMAIN-RUNTIME-VERSION-LEVEL   PIC 9(3) VALUE ZERO.

      * ------------------------: Help Subsystem type to use
           05  PGMAIN-HELP-SUBSYSTEM.
             10  PGMAIN-HELP-SUBSYSTEM-TYPE  PIC XXX VALUE 'CHM'.
               88  PGMAIN-HELP-NOT-USED           VALUE SPACE.
               88  PGMAIN-HELP-HTMLHELP-GENNED  VALUE 'CHM'.
               88  PGMAIN-HELP-HTMLHELP-GUSTOM  VALUE 'CHC'.
               88  PGMAIN-HELP-WINHELP          VALUE 'HLP'.
               88  PGMAIN-HELP-QUORVEL-HTML     VALUE 'HTM'.
               88  PGMAIN-HELP-INTERNET-HTML    VALUE 'URL'.

      * ------------------------: Location/URL of help files
      *                         : Examples http://www.example.com/help/
      *                         :          C:\HELPDOCS\
             10  PGMAIN-HELP-ROOT       PIC X(121) VALUE LOW-VALUES.
      *                         : If this is set (it is the default)
      *                         : help subsystem will expect to find
      *                         : help in the HELP subdirectory within
      *                         : the directory from which the program
      *                         : was loaded.
               88  PGMAIN-DEFAULT-HELP-ROOT  VALUE LOW-VALUES.
      * ------------------------: These fields will be returned if
      *                         : the application is running under
      *                         : the Client Server Layer.
           05  PGMAIN-CONNECTION-INFO.
             10  PGMAIN-CLIENT-IP         PIC X(15) VALUE LOW-VALUES.
             10  PGMAIN-CLIENT-PORT       PIC 9(5)  VALUE ZERO.
             10  PGMAIN-CLIENT-USER-ID    PIC X(20) VALUE LOW-VALUES.
             10  FILLER                PIC X(16) VALUE LOW-VALUES.
           05  FILLER                PIC X(118) VALUE LOW-VALUES.
      *
