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
      *:-            Panel Name: QXVERT1     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2882           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXVERT1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXVERT1-1-HEADER.
             10  QXVERT1-CURRENT-PANELSET.
               15  QXVERT1-PANEL-NAME        PIC X(8) VALUE 'QXVERT1'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXVERT1-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT1-EVENT-AUTO-RETURN            VALUE 0.
               88  QXVERT1-EVENT-INACTIVATED            VALUE 8901.
               88  QXVERT1-EVENT-ACTIVATED              VALUE 8900.
               88  QXVERT1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXVERT1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXVERT1-NEXT                         VALUE 1.
               88  QXVERT1-MENU-EXIT                    VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXVERT1-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXVERT1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXVERT1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXVERT1-DO-CLOSE                     VALUE 2.
               88  QXVERT1-DO-MINIMIZE                  VALUE 3.
               88  QXVERT1-DO-MAXIMIZE                  VALUE 4.
               88  QXVERT1-DO-RESTORE                   VALUE 5.
               88  QXVERT1-DO-ACTIVATE                  VALUE 6.
               88  QXVERT1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXVERT1-ACTIVATED-PANELSET.
               15  QXVERT1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXVERT1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXVERT1-HWND                PIC X(4) VALUE LOW-VALUES.
             10  QXVERT1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  QXVERT1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXVERT1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXVERT1-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXVERT1-MESSAGE-BEEP-RED             VALUE 41.
               88  QXVERT1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXVERT1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXVERT1-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXVERT1-MESSAGE-SILENT-RED           VALUE 51.
               88  QXVERT1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXVERT1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXVERT1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXVERT1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXVERT1-SIZE-POSITION.
      *                         : In Pixels
               15  QXVERT1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXVERT1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXVERT1-WIDTH            PIC S9(9) COMP-5 VALUE 488.
               15  QXVERT1-HEIGHT           PIC S9(9) COMP-5 VALUE 326.

           05  QXVERT1-1-VARIABLE-PORTION.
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
             10  QXVERT1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(10) VALUE
              'Basic Info'.
               15  M--NEXT                           PIC X(7) VALUE
              'Next...'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              'E&xit'.
               15  C--CTL-0002                       PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(9) VALUE
              'OVERVIEW:'.
               15  C--CTL-0003                       PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(13) VALUE
              'INSTRUCTIONS:'.
               15  C--CTL-0004                       PIC X(127) VALUE
              'This Utility is a 95% solution. Some manual cleanup is' &
              ' required.  Check the output for notes inserted by the' &
              ' converter program.'.
               15  C--CTL-0005                       PIC X(166) VALUE
              'This Conversion Utility converts the Quorvel panels in' &
              ' the specified source library to GUI Quorvel panels.  ' &
              'It will also convert your source code to use GUI Quorv' &
              'el. '.
               15  C--CTL-0006                       PIC X(233) VALUE
              'Unlike Quorvel, which stores panels in a source librar' &
              'y, GUI Quorvel panel definitions are document-centric;' &
              ' each panel definition resides in a separate COBOL cop' &
              'ybook.  QVEDIT (the GUI Quorvel editor) directly edits' &
              ' these copybooks.'.
               15  C--CTL-0007                       PIC X(178) VALUE
              'This conversion utility expects to find your EDITMASK.' &
              'SEQ file in the same directory as your panel source fi' &
              'le.  (This is the usual way of configuring the Quorvel' &
              ' Panel Editor). '.
               15  C--CTL-0008                       PIC X(239) VALUE
              'Your COBOL program source code should be in a separate' &
              ' subdirectory; it must NOT be in the same subdirectory' &
              ' as the Quorvel panel copybooks.  All programs must ha' &
              've the same extension (usually .COB or .CBL, although ' &
              'any extension is OK).  '.
               15  C--CTL-0009                       PIC X(367) VALUE
              'On the next page, specify the complete path to your pa' &
              'nel source library, the path to your COBOL source code' &
              ', and as well as the output directories for the conver' &
              'ted panel definitions and COBOL source code.  Your ori' &
              'ginal panel library and COBOL programs will not be mod' &
              'ified.  The converted panel definitions and COBOL prog' &
              'rams are placed in the output subdirectory.'.
               15  C--CTL-0010                       PIC X(361) VALUE
              'You must also specify the location of the conversion s' &
              'cript file (supplied by BREVLUND).  You may modify thi' &
              's script if necessary, but it was designed to be very ' &
              'general in nature and should suffice to convert your s' &
              'ource code.  (The script is only used to convert sourc' &
              'e code, not panels).  If you modify the script, see th' &
              'e SCRIPT.TXT file for directions.    '.
               15  C--CTL-0011                       PIC X(82) VALUE
              'You SHOULD save your conversion parameters in a PROJEC' &
              'T file.  See the next page. '.
               15  C--CTL-0012                       PIC X(366) VALUE
              'It is possible to convert your entire application in o' &
              'ne shot.  Set the conversion options (experiment with ' &
              'them), select all three RUN buttons on the execution p' &
              'age, and click the Execute button.  The progress of th' &
              'e conversion will be displayed as it is being done.   ' &
              'If you like, you can convert (or re-convert) a single ' &
              'panel or program source code individually.'.
               15  C--CTL-0013                       PIC X(7) VALUE
              'Next...'.
               15  T--NEXT                           PIC X(17) VALUE
              'Click to begin...'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXVERT1-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXVERT1-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXVERT1-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QXVERT1-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXVERT1-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXVERT1-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXVERT1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF79040000F90100000100470900000100000001000000854109' &
            X'0000AE0381AE0381AE27C232010000320100003801000044010000' &
            X'920100009201000092010000920100009E0100009E0100007704'.
           05  FILLER                                PIC X(80) VALUE
            X'0000770400004F04000077040000770400007704000077042E8101' &
            X'03856F0100000103810D0581020781120381120A8740E801000046' &
            X'011681020381022B810103830A000B0383070012038105078117'.
           05  FILLER                                PIC X(80) VALUE
            X'03830D0024038311003503837F00B403B7A6005A010000E9004302' &
            X'0000B200F5020000EF00E40300006F01530500006901BC06000052' &
            X'000E0700006E017C080000070083080000110781121181080381'.
           05  FILLER                                PIC X(80) VALUE
            X'060385D801000001058201500F810711810803810803815A038120' &
            X'058201500F810711810803816803815A038120058201500F810711' &
            X'810803818C03815A038148058201500F810711816803810C0385'.
           05  FILLER                                PIC X(80) VALUE
            X'7001000018058201500F810711816803812A038570010000180582' &
            X'01500F810711816803814803857001000018058201500F81071181' &
            X'6803816603857001000020058201500F810711816803818C0385'.
           05  FILLER                                PIC X(80) VALUE
            X'7001000028058201500F81071181680381BA038570010000280582' &
            X'01500F81071181680381E803857001000010058201500F81071181' &
            X'680381FE03857001000028058201500F81080F8B010092010000'.
           05  FILLER                                PIC X(25) VALUE
            X'300100004603810E0384010001500F83383101118330310213'.

      *                          : Unused but still required in call.  *
       01  QXVERT1-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  QXVERT1-4.
           05  FILLER                         PIC X.
      *
