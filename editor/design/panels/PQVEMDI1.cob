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
      *:-            Panel Name: PQVEMDI1    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: MDI-Screen     *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1658           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEMDI1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEMDI1-1-HEADER.
             10  PQVEMDI1-CURRENT-PANELSET.
               15  PQVEMDI1-PANEL-NAME        PIC X(8) VALUE 'PQVEMDI1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEMDI1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEMDI1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMDI1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEMDI1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEMDI1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEMDI1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEMDI1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEMDI1-SAVE                         VALUE 191.
               88  PQVEMDI1-CLOSE                        VALUE 192.
               88  PQVEMDI1-PROPERTIES                   VALUE 196.
               88  PQVEMDI1-FILE-SAVE                    VALUE 3.
               88  PQVEMDI1-FILE-SAVEAS                  VALUE 4.
               88  PQVEMDI1-FILE-CLOSE                   VALUE 6.
               88  PQVEMDI1-FILE-EXIT                    VALUE 5.
               88  PQVEMDI1-PANEL-PROPERTIES             VALUE 8.
               88  PQVEMDI1-PANEL-MENU                   VALUE 9.
               88  PQVEMDI1-TRANSLATIONS                 VALUE 193.
               88  PQVEMDI1-WORKING-LANGUAGE             VALUE 194.
               88  PQVEMDI1-PANEL-HELP                   VALUE 195.
               88  PQVEMDI1-CTX-PROPERTIES               VALUE 7001.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEMDI1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEMDI1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEMDI1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEMDI1-DO-CLOSE                     VALUE 2.
               88  PQVEMDI1-DO-MINIMIZE                  VALUE 3.
               88  PQVEMDI1-DO-MAXIMIZE                  VALUE 4.
               88  PQVEMDI1-DO-RESTORE                   VALUE 5.
               88  PQVEMDI1-DO-ACTIVATE                  VALUE 6.
               88  PQVEMDI1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEMDI1-ACTIVATED-PANELSET.
               15  PQVEMDI1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEMDI1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEMDI1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEMDI1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PQVEMDI1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEMDI1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMDI1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEMDI1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEMDI1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEMDI1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEMDI1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEMDI1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEMDI1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEMDI1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEMDI1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEMDI1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEMDI1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEMDI1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEMDI1-X-POSITION       PIC S9(9) COMP-5 VALUE  10.
               15  PQVEMDI1-Y-POSITION       PIC S9(9) COMP-5 VALUE  10.
      *                         : In Dialog Box Units
               15  PQVEMDI1-WIDTH            PIC S9(9) COMP-5 VALUE 230.
               15  PQVEMDI1-HEIGHT           PIC S9(9) COMP-5 VALUE 96.

           05  PQVEMDI1-1-VARIABLE-PORTION.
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
             10  PQVEMDI1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(22) VALUE
              'Main Window Properties'.
               15  M--SAVE                           PIC X(4) VALUE
              'Save'.
               15  M--CLOSE                          PIC X(5) VALUE
              'Close'.
               15  M--PROPERTIES                     PIC X(13) VALUE
              'Properties...'.
               15  M--MENU-0004                      PIC X(4) VALUE
              'File'.
               15  M--FILE-SAVE                      PIC X(5) VALUE
              '&Save'.
               15  M--FILE-SAVEAS                    PIC X(8) VALUE
              'Save &As'.
               15  M--FILE-CLOSE                     PIC X(5) VALUE
              'Close'.
               15  M--FILE-EXIT                      PIC X(4) VALUE
              'Exit'.
               15  M--MENU-0009                      PIC X(5) VALUE
              'Panel'.
               15  M--PANEL-PROPERTIES               PIC X(10) VALUE
              'Properties'.
               15  M--PANEL-MENU                     PIC X(4) VALUE
              'Menu'.
               15  M--MENU-0012                      PIC X(9) VALUE
              'Languages'.
               15  M--TRANSLATIONS                   PIC X(13) VALUE
              '&Translations'.
               15  M--WORKING-LANGUAGE               PIC X(17) VALUE
              '&Working Language'.
               15  M--PANEL-HELP                     PIC X(15) VALUE
              'Edit Panel Help'.
               15  M--CTX-PROPERTIES                 PIC X(10) VALUE
              'Properties'.
               15  C--CTL-0001                       PIC X(122) VALUE
              'For Main windows, specify the panel title and descript' &
              'ion, initial size, appearance, runtime behavior, and m' &
              'enu (if any). '.
               15  C--CTL-0002                       PIC X(58) VALUE
              'Use Panel/Properties (on the menu) to access these val' &
              'ues.'.
               15  C--CTL-0003                       PIC X(4) VALUE
              'Save'.
               15  C--CTL-0004                       PIC X(5) VALUE
              'Close'.
               15  C--CTL-0005                       PIC X(13) VALUE
              'Properties...'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEMDI1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEMDI1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEMDI1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEMDI1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEMDI1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEMDI1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEMDI1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF61040000000000000300170200000100000001000000110200' &
            X'00AE000000AE000000AE0000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'320100003801000098010000B6010000B6010000B6010000B60100' &
            X'0016020000160200005F0400005F0400001F0300005F0400005F04' &
            X'00005F0400005F04000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'00010000007A000000010000000500000000001000000000000000' &
            X'2600000026000000000000000000C800E6000000600000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000100000000400000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000100000016001700000004001B00'.
           05  FILLER                                PIC X(80) VALUE
            X'00000500200000000D002D00000004003100000005003600000008' &
            X'003E00000005004300000004004700000005004C0000000A005600' &
            X'000004005A0000000900630000000D0070000000110081000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0F00900000000A009A0000007A00140100003A004E010000040052' &
            X'0100000500570100000D0000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0700000000000000000000000000000000000800000006000000'.
           05  FILLER                                PIC X(80) VALUE
            X'D60000002200000000000150000000000000000000000000000000' &
            X'070000000000000000000000000000000000080000002A000000D6' &
            X'0000001200000000000150000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'080000000000000000000000000000000100080000004800000032' &
            X'0000000E0000000000015000000000000000000000000000000008' &
            X'0000000000000000000000000000000200400000004800000032'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000E0000000000015000000000000000000000000000000008' &
            X'000000000000000000000000000000030096000000480000004800' &
            X'00000E0000000000015000000000000000000000000000000038'.
           05  FILLER                                PIC X(80) VALUE
            X'31BF00000000000000000000000000000000003831C00000000000' &
            X'0000000000000000000000003831C4000000000000000000000000' &
            X'0000000000303100000000100000000000000000000000000030'.
           05  FILLER                                PIC X(80) VALUE
            X'320300000000000000000000000000000000003032040000000000' &
            X'000000000000000000000000303206000000000000000000000000' &
            X'0000000000303205000000000000000000000000000000000030'.
           05  FILLER                                PIC X(80) VALUE
            X'310000000010000000000000000000000000003032080000000000' &
            X'000000000000000000000000303209000000000000000000000000' &
            X'0000000000303200000000100000000000000000000000000030'.
           05  FILLER                                PIC X(80) VALUE
            X'33C100000000000000000000000000000000003033C20000000000' &
            X'0000000000000000000000003032C3000000000000000000000000' &
            X'00000000003131591B0000000000000000000000000000000000'.
           05  FILLER                                PIC X(1) VALUE
            X'00'.

      *                          : Unused but still required in call.  *
       01  PQVEMDI1-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  PQVEMDI1-4.
           05  FILLER                         PIC X.
      *
