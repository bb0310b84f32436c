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
      *:-            Panel Name: PCLMAIN     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Main           *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 738            *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PCLMAIN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PCLMAIN-1-HEADER.
             10  PCLMAIN-CURRENT-PANELSET.
               15  PCLMAIN-PANEL-NAME        PIC X(8) VALUE 'PCLMAIN'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PCLMAIN-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PCLMAIN-EVENT-AUTO-RETURN            VALUE 0.
               88  PCLMAIN-EVENT-INACTIVATED            VALUES
                                              8901 8903.
               88  PCLMAIN-EVENT-MINIMIZED              VALUE 8903.
               88  PCLMAIN-EVENT-ACTIVATED              VALUE 8900.
               88  PCLMAIN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PCLMAIN-EVENT-CLOSE-AND-STOP         VALUE 8010.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PCLMAIN-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 1.
      *                         : This will display & await user input.
               88  PCLMAIN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PCLMAIN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PCLMAIN-DO-CLOSE                     VALUE 2.
               88  PCLMAIN-DO-MINIMIZE                  VALUE 3.
               88  PCLMAIN-DO-MAXIMIZE                  VALUE 4.
               88  PCLMAIN-DO-RESTORE                   VALUE 5.
               88  PCLMAIN-DO-ACTIVATE                  VALUE 6.
               88  PCLMAIN-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : No Tesk bar button shown if set.
      *                         : (Inaccessible when minimized).
               88  PCLMAIN-DO-HIDE-TASKBUTTON           VALUE 9.
               88  PCLMAIN-DO-UNHIDE-TASKBUTTON         VALUE 11.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PCLMAIN-ACTIVATED-PANELSET.
               15  PCLMAIN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PCLMAIN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PCLMAIN-HWNDMAIN            PIC X(4) VALUE LOW-VALUES.
             10  PCLMAIN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PCLMAIN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PCLMAIN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PCLMAIN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PCLMAIN-MESSAGE-BAR-BEEP             VALUE 1.
               88  PCLMAIN-MESSAGE-BEEP-RED             VALUE 41.
               88  PCLMAIN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PCLMAIN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PCLMAIN-MESSAGE-BAR-SILENT           VALUE 2.
               88  PCLMAIN-MESSAGE-SILENT-RED           VALUE 51.
               88  PCLMAIN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PCLMAIN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PCLMAIN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PCLMAIN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PCLMAIN-SIZE-POSITION.
      *                         : In Pixels
               15  PCLMAIN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PCLMAIN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PCLMAIN-WIDTH            PIC S9(9) COMP-5 VALUE 560.
               15  PCLMAIN-HEIGHT           PIC S9(9) COMP-5 VALUE 760.

           05  PCLMAIN-1-VARIABLE-PORTION.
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
             10  PCLMAIN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'GUI Quorvel Network Client'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PCLMAIN-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PCLMAIN-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PCLMAIN-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PCLMAIN-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PCLMAIN-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PCLMAIN-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PCLMAIN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF3A0100008A0000000600CE000000060000008401000081C803' &
            X'81AE0381AE0381AE27C23201000032010000380100003801000038' &
            X'0100003801000038010000380100003801000038010000380100'.
           05  FILLER                                PIC X(58) VALUE
            X'00380100003801000038010000380100003801000038012E810103' &
            X'811A0381011181010381010988CF0030020000F80246810103811A' &
            X'83000000'.

      *                         : DO NOT MODIFY this section.          *
       01  PCLMAIN-3.
           05  FILLER                         PIC S99 VALUE -10.
           05  FILLER                         PIC S9  VALUE -9.
           05  FILLER                         PIC S99 VALUE +10.
           05  FILLER                         PIC S9  VALUE +9.

       01  PCLMAIN-4.
      * ------------------------: Instance handle assigned to
      *                         : your application by Windows.
      *                         : Provided for information only.
           05  PCLMAIN-HINSTANCE               PIC X(4).
      * ------------------------: Specifies whether multiple instances
      *                         : of your application may be run
      *                         : concurrently.  If not, an
      *                         : attempt to launch a second copy
      *                         : will activate the first instance.
           05  FILLER                         PIC X VALUE 'N'.
             88  PCLMAIN-MULTIPLE-INSTANCE-YES VALUE 'Y'.
             88  PCLMAIN-MULTIPLE-INSTANCE-NO  VALUE 'N'.
      * ------------------------: Registry keys GUI Quorvel uses
      *                         : if storing data in the registry.
           05  PCLMAIN-COMPANY-NAME-KEY        PIC X(50) VALUE
                   'Brevlund'.
           05  PCLMAIN-APPLICATION-NAME-KEY    PIC X(30) VALUE
                   'GUI Quorvel Network Client'.
      * ------------------------: GUI Quorvel version information
           05  PCLMAIN-RUNTIME-VERSION.
             10  PCLMAIN-RUNTIME-VERSION-MAJOR   PIC 9 VALUE ZERO.
             10  PCLMAIN-RUNTIME-VERSION-MINOR   PIC 9 VALUE ZERO.
             10  PCLMAIN-RUNTIME-VERSION-LEVEL   PIC 9(3) VALUE ZERO.

      * ------------------------: Help Subsystem type to use
           05  PCLMAIN-HELP-SUBSYSTEM.
             10  PCLMAIN-HELP-SUBSYSTEM-TYPE  PIC XXX VALUE 'CHM'.
               88  PCLMAIN-HELP-NOT-USED           VALUE SPACE.
               88  PCLMAIN-HELP-HTMLHELP-GENNED  VALUE 'CHM'.
               88  PCLMAIN-HELP-HTMLHELP-GUSTOM  VALUE 'CHC'.
               88  PCLMAIN-HELP-WINHELP          VALUE 'HLP'.
               88  PCLMAIN-HELP-QUORVEL-HTML     VALUE 'HTM'.
               88  PCLMAIN-HELP-INTERNET-HTML    VALUE 'URL'.

      * ------------------------: Location/URL of help files
      *                         : Examples http://www.example.com/help/
      *                         :          C:\HELPDOCS\
             10  PCLMAIN-HELP-ROOT       PIC X(121) VALUE LOW-VALUES.
      *                         : If this is set (it is the default)
      *                         : help subsystem will expect to find
      *                         : help in the HELP subdirectory within
      *                         : the directory from which the program
      *                         : was loaded.
               88  PCLMAIN-DEFAULT-HELP-ROOT  VALUE LOW-VALUES.
      * ------------------------: These fields will be returned if
      *                         : the application is running under
      *                         : the Client Server Layer.
           05  PCLMAIN-CONNECTION-INFO.
             10  PCLMAIN-CLIENT-IP         PIC X(15) VALUE LOW-VALUES.
             10  PCLMAIN-CLIENT-PORT       PIC 9(5)  VALUE ZERO.
             10  PCLMAIN-CLIENT-USER-ID    PIC X(20) VALUE LOW-VALUES.
             10  FILLER                PIC X(16) VALUE LOW-VALUES.
           05  FILLER                PIC X(118) VALUE LOW-VALUES.
      *
