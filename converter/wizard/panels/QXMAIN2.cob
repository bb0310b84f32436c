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
      *:-            Panel Name: QXMAIN2     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Main           *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 740            *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXMAIN2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXMAIN2-1-HEADER.
             10  QXMAIN2-CURRENT-PANELSET.
               15  QXMAIN2-PANEL-NAME        PIC X(8) VALUE 'QXMAIN2'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXMAIN2-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QXMAIN2-EVENT-AUTO-RETURN            VALUE 0.
               88  QXMAIN2-EVENT-INACTIVATED            VALUES
                                              8901 8903.
               88  QXMAIN2-EVENT-MINIMIZED              VALUE 8903.
               88  QXMAIN2-EVENT-ACTIVATED              VALUE 8900.
               88  QXMAIN2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXMAIN2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXMAIN2-MENU-EXIT                    VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXMAIN2-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 1.
      *                         : This will display & await user input.
               88  QXMAIN2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXMAIN2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXMAIN2-DO-CLOSE                     VALUE 2.
               88  QXMAIN2-DO-MINIMIZE                  VALUE 3.
               88  QXMAIN2-DO-MAXIMIZE                  VALUE 4.
               88  QXMAIN2-DO-RESTORE                   VALUE 5.
               88  QXMAIN2-DO-ACTIVATE                  VALUE 6.
               88  QXMAIN2-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : No Tesk bar button shown if set.
      *                         : (Inaccessible when minimized).
               88  QXMAIN2-DO-HIDE-TASKBUTTON           VALUE 9.
               88  QXMAIN2-DO-UNHIDE-TASKBUTTON         VALUE 11.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXMAIN2-ACTIVATED-PANELSET.
               15  QXMAIN2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXMAIN2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXMAIN2-HWNDMAIN            PIC X(4) VALUE LOW-VALUES.
             10  QXMAIN2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  QXMAIN2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXMAIN2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXMAIN2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXMAIN2-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXMAIN2-MESSAGE-BEEP-RED             VALUE 41.
               88  QXMAIN2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXMAIN2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXMAIN2-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXMAIN2-MESSAGE-SILENT-RED           VALUE 51.
               88  QXMAIN2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXMAIN2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXMAIN2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXMAIN2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXMAIN2-SIZE-POSITION.
      *                         : In Pixels
               15  QXMAIN2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXMAIN2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXMAIN2-WIDTH            PIC S9(9) COMP-5 VALUE 1000.
               15  QXMAIN2-HEIGHT           PIC S9(9) COMP-5 VALUE 720.

           05  QXMAIN2-1-VARIABLE-PORTION.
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
             10  QXMAIN2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(7) VALUE
              'QXVERT!'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              '&Exit'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXMAIN2-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXMAIN2-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXMAIN2-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QXMAIN2-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXMAIN2-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXMAIN2-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXMAIN2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF5A0100009A0000000600C0000000060000008401000081BA03' &
            X'81AE0381AE0381AE27C23201000032010000380100003E0100003E' &
            X'0100003E0100003E0100003E0100004401000044010000580100'.
           05  FILLER                                PIC X(74) VALUE
            X'00580100004401000058010000580100005801000058012E810103' &
            X'81070381010981010781030381030988CF00E8030000D002168101' &
            X'0381012B81010383070008038105078330310113'.

      *                         : DO NOT MODIFY this section.          *
       01  QXMAIN2-3.
           05  FILLER                         PIC S99 VALUE -10.
           05  FILLER                         PIC S9  VALUE -9.
           05  FILLER                         PIC S99 VALUE +10.
           05  FILLER                         PIC S9  VALUE +9.

       01  QXMAIN2-4.
      * ------------------------: Instance handle assigned to
      *                         : your application by Windows.
      *                         : Provided for information only.
           05  QXMAIN2-HINSTANCE               PIC X(4).
      * ------------------------: Specifies whether multiple instances
      *                         : of your application may be run
      *                         : concurrently.  If not, an
      *                         : attempt to launch a second copy
      *                         : will activate the first instance.
           05  FILLER                         PIC X VALUE 'N'.
             88  QXMAIN2-MULTIPLE-INSTANCE-YES VALUE 'Y'.
             88  QXMAIN2-MULTIPLE-INSTANCE-NO  VALUE 'N'.
      * ------------------------: Registry keys GUI Quorvel uses
      *                         : if storing data in the registry.
           05  QXMAIN2-COMPANY-NAME-KEY        PIC X(50) VALUE
                   'BREVLUND'.
           05  QXMAIN2-APPLICATION-NAME-KEY    PIC X(30) VALUE
                   'QUORVEL-TO-QVEDIT-CONVERSION'.
      * ------------------------: GUI Quorvel version information
           05  QXMAIN2-RUNTIME-VERSION.
             10  QXMAIN2-RUNTIME-VERSION-MAJOR   PIC 9 VALUE ZERO.
             10  QXMAIN2-RUNTIME-VERSION-MINOR   PIC 9 VALUE ZERO.
             10  QXMAIN2-RUNTIME-VERSION-LEVEL   PIC 9(3) VALUE ZERO.

      * ------------------------: Help Subsystem type to use
           05  QXMAIN2-HELP-SUBSYSTEM.
             10  QXMAIN2-HELP-SUBSYSTEM-TYPE  PIC XXX VALUE SPACE.
               88  QXMAIN2-HELP-NOT-USED           VALUE SPACE.
               88  QXMAIN2-HELP-HTMLHELP-GENNED  VALUE 'CHM'.
               88  QXMAIN2-HELP-HTMLHELP-GUSTOM  VALUE 'CHC'.
               88  QXMAIN2-HELP-WINHELP          VALUE 'HLP'.
               88  QXMAIN2-HELP-QUORVEL-HTML     VALUE 'HTM'.
               88  QXMAIN2-HELP-INTERNET-HTML    VALUE 'URL'.

      * ------------------------: Location/URL of help files
      *                         : Examples http://www.example.com/help/
      *                         :          C:\HELPDOCS\
             10  QXMAIN2-HELP-ROOT       PIC X(121) VALUE LOW-VALUES.
      *                         : If this is set (it is the default)
      *                         : help subsystem will expect to find
      *                         : help in the HELP subdirectory within
      *                         : the directory from which the program
      *                         : was loaded.
               88  QXMAIN2-DEFAULT-HELP-ROOT  VALUE LOW-VALUES.
      * ------------------------: These fields will be returned if
      *                         : the application is running under
      *                         : the Client Server Layer.
           05  QXMAIN2-CONNECTION-INFO.
             10  QXMAIN2-CLIENT-IP         PIC X(15) VALUE LOW-VALUES.
             10  QXMAIN2-CLIENT-PORT       PIC 9(5)  VALUE ZERO.
             10  QXMAIN2-CLIENT-USER-ID    PIC X(20) VALUE LOW-VALUES.
             10  FILLER                PIC X(16) VALUE LOW-VALUES.
           05  FILLER                PIC X(118) VALUE LOW-VALUES.
      *
