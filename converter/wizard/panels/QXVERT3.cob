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
      *:-            Panel Name: QXVERT3     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3834           *
      *:-            RuntimeRev: 9           Fields...: 26             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXVERT3-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXVERT3-1-HEADER.
             10  QXVERT3-CURRENT-PANELSET.
               15  QXVERT3-PANEL-NAME        PIC X(8) VALUE 'QXVERT3'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXVERT3-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT3-EVENT-AUTO-RETURN            VALUE 0.
               88  QXVERT3-EVENT-INACTIVATED            VALUE 8901.
               88  QXVERT3-EVENT-ACTIVATED              VALUE 8900.
               88  QXVERT3-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXVERT3-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXVERT3-TO-EXECUTION                 VALUE 1.
               88  QXVERT3-TO-DIRECTORIES               VALUE 5.
               88  QXVERT3-SAVE-SETTINGS                VALUE 6.
               88  QXVERT3-MENU-EXIT                    VALUE 4.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  QXVERT3-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 OPT-BUTTONS-H                  VALUE 1001.
               88 OPT-TEXT-BG-H                  VALUE 1014.
               88 OPT-ARIAL-H                    VALUE 1016.
               88 OPT-ACCENT-BG-H                VALUE 1022.
               88 OPT-ACCENT-BRIGHT-H            VALUE 1023.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXVERT3-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXVERT3-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXVERT3-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXVERT3-DO-CLOSE                     VALUE 2.
               88  QXVERT3-DO-MINIMIZE                  VALUE 3.
               88  QXVERT3-DO-MAXIMIZE                  VALUE 4.
               88  QXVERT3-DO-RESTORE                   VALUE 5.
               88  QXVERT3-DO-ACTIVATE                  VALUE 6.
               88  QXVERT3-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXVERT3-ACTIVATED-PANELSET.
               15  QXVERT3-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXVERT3-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXVERT3-HWND                PIC X(4) VALUE LOW-VALUES.
             10  QXVERT3-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 26.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QXVERT3-ACTIVE-FIELD-DATA.
               15  QXVERT3-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  QXVERT3-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QXVERT3-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXVERT3-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT3-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXVERT3-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXVERT3-MESSAGE-BEEP-RED             VALUE 41.
               88  QXVERT3-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXVERT3-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXVERT3-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXVERT3-MESSAGE-SILENT-RED           VALUE 51.
               88  QXVERT3-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXVERT3-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXVERT3-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXVERT3-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXVERT3-SIZE-POSITION.
      *                         : In Pixels
               15  QXVERT3-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXVERT3-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXVERT3-WIDTH            PIC S9(9) COMP-5 VALUE 488.
               15  QXVERT3-HEIGHT           PIC S9(9) COMP-5 VALUE 332.

           05  QXVERT3-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QXVERT3-ATTRIBUTE-TABLE PIC X(130) VALUE LOW-VALUES.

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
      *                         :      QXVERT3-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QXVERT3-ATTRIBUTE-TABLE.
               15  OPT-BUTTONS-A.
                 20  OPT-BUTTONS-P                    PIC X.
                 20  OPT-BUTTONS-C                    PIC S9(4) COMP-5.
                 20  OPT-BUTTONS-O                    PIC X.
                 20  OPT-BUTTONS-M                    PIC X.
               15  OPT-SUNKEN-A.
                 20  OPT-SUNKEN-P                     PIC X.
                 20  OPT-SUNKEN-C                     PIC S9(4) COMP-5.
                 20  OPT-SUNKEN-O                     PIC X.
                 20  OPT-SUNKEN-M                     PIC X.
               15  OPT-WINDOWS-MENU-A.
                 20  OPT-WINDOWS-MENU-P               PIC X.
                 20  OPT-WINDOWS-MENU-C               PIC S9(4) COMP-5.
                 20  OPT-WINDOWS-MENU-O               PIC X.
                 20  OPT-WINDOWS-MENU-M               PIC X.
               15  OPT-SOURCE-KEYS-A.
                 20  OPT-SOURCE-KEYS-P                PIC X.
                 20  OPT-SOURCE-KEYS-C                PIC S9(4) COMP-5.
                 20  OPT-SOURCE-KEYS-O                PIC X.
                 20  OPT-SOURCE-KEYS-M                PIC X.
               15  OPT-FORMAT-STANDARD-A.
                 20  OPT-FORMAT-STANDARD-P            PIC X.
                 20  OPT-FORMAT-STANDARD-C            PIC S9(4) COMP-5.
                 20  OPT-FORMAT-STANDARD-O            PIC X.
                 20  OPT-FORMAT-STANDARD-M            PIC X.
               15  OPT-FORMAT-TERMINAL-A.
                 20  OPT-FORMAT-TERMINAL-P            PIC X.
                 20  OPT-FORMAT-TERMINAL-C            PIC S9(4) COMP-5.
                 20  OPT-FORMAT-TERMINAL-O            PIC X.
                 20  OPT-FORMAT-TERMINAL-M            PIC X.
               15  OPT-ALIGN-TITLES-A.
                 20  OPT-ALIGN-TITLES-P               PIC X.
                 20  OPT-ALIGN-TITLES-C               PIC S9(4) COMP-5.
                 20  OPT-ALIGN-TITLES-O               PIC X.
                 20  OPT-ALIGN-TITLES-M               PIC X.
               15  OPT-LABEL-DISTANCE-A.
                 20  OPT-LABEL-DISTANCE-P             PIC X.
                 20  OPT-LABEL-DISTANCE-C             PIC S9(4) COMP-5.
                 20  OPT-LABEL-DISTANCE-O             PIC X.
                 20  OPT-LABEL-DISTANCE-M             PIC X.
               15  OPT-FIELD-BUTTONS-A.
                 20  OPT-FIELD-BUTTONS-P              PIC X.
                 20  OPT-FIELD-BUTTONS-C              PIC S9(4) COMP-5.
                 20  OPT-FIELD-BUTTONS-O              PIC X.
                 20  OPT-FIELD-BUTTONS-M              PIC X.
               15  OPT-PANEL-BG-A.
                 20  OPT-PANEL-BG-P                   PIC X.
                 20  OPT-PANEL-BG-C                   PIC S9(4) COMP-5.
                 20  OPT-PANEL-BG-O                   PIC X.
                 20  OPT-PANEL-BG-M                   PIC X.
               15  OPT-FIELD-BG-A.
                 20  OPT-FIELD-BG-P                   PIC X.
                 20  OPT-FIELD-BG-C                   PIC S9(4) COMP-5.
                 20  OPT-FIELD-BG-O                   PIC X.
                 20  OPT-FIELD-BG-M                   PIC X.
               15  OPT-FIELD-FG-A.
                 20  OPT-FIELD-FG-P                   PIC X.
                 20  OPT-FIELD-FG-C                   PIC S9(4) COMP-5.
                 20  OPT-FIELD-FG-O                   PIC X.
                 20  OPT-FIELD-FG-M                   PIC X.
               15  OPT-TEXT-FG-A.
                 20  OPT-TEXT-FG-P                    PIC X.
                 20  OPT-TEXT-FG-C                    PIC S9(4) COMP-5.
                 20  OPT-TEXT-FG-O                    PIC X.
                 20  OPT-TEXT-FG-M                    PIC X.
               15  OPT-TEXT-BG-A.
                 20  OPT-TEXT-BG-P                    PIC X.
                 20  OPT-TEXT-BG-C                    PIC S9(4) COMP-5.
                 20  OPT-TEXT-BG-O                    PIC X.
                 20  OPT-TEXT-BG-M                    PIC X.
               15  OPT-SCALE-A.
                 20  OPT-SCALE-P                      PIC X.
                 20  OPT-SCALE-C                      PIC S9(4) COMP-5.
                 20  OPT-SCALE-O                      PIC X.
                 20  OPT-SCALE-M                      PIC X.
               15  OPT-ARIAL-A.
                 20  OPT-ARIAL-P                      PIC X.
                 20  OPT-ARIAL-C                      PIC S9(4) COMP-5.
                 20  OPT-ARIAL-O                      PIC X.
                 20  OPT-ARIAL-M                      PIC X.
               15  OPT-PROTECT-FIRST-A.
                 20  OPT-PROTECT-FIRST-P              PIC X.
                 20  OPT-PROTECT-FIRST-C              PIC S9(4) COMP-5.
                 20  OPT-PROTECT-FIRST-O              PIC X.
                 20  OPT-PROTECT-FIRST-M              PIC X.
               15  OPT-PROTECT-SECOND-A.
                 20  OPT-PROTECT-SECOND-P             PIC X.
                 20  OPT-PROTECT-SECOND-C             PIC S9(4) COMP-5.
                 20  OPT-PROTECT-SECOND-O             PIC X.
                 20  OPT-PROTECT-SECOND-M             PIC X.
               15  OPT-SAMPLE-FIRST-A.
                 20  OPT-SAMPLE-FIRST-P               PIC X.
                 20  OPT-SAMPLE-FIRST-C               PIC S9(4) COMP-5.
                 20  OPT-SAMPLE-FIRST-O               PIC X.
                 20  OPT-SAMPLE-FIRST-M               PIC X.
               15  OPT-SAMPLE-SECOND-A.
                 20  OPT-SAMPLE-SECOND-P              PIC X.
                 20  OPT-SAMPLE-SECOND-C              PIC S9(4) COMP-5.
                 20  OPT-SAMPLE-SECOND-O              PIC X.
                 20  OPT-SAMPLE-SECOND-M              PIC X.
               15  OPT-TOOLTIP-A.
                 20  OPT-TOOLTIP-P                    PIC X.
                 20  OPT-TOOLTIP-C                    PIC S9(4) COMP-5.
                 20  OPT-TOOLTIP-O                    PIC X.
                 20  OPT-TOOLTIP-M                    PIC X.
               15  OPT-ACCENT-BG-A.
                 20  OPT-ACCENT-BG-P                  PIC X.
                 20  OPT-ACCENT-BG-C                  PIC S9(4) COMP-5.
                 20  OPT-ACCENT-BG-O                  PIC X.
                 20  OPT-ACCENT-BG-M                  PIC X.
               15  OPT-ACCENT-BRIGHT-A.
                 20  OPT-ACCENT-BRIGHT-P              PIC X.
                 20  OPT-ACCENT-BRIGHT-C              PIC S9(4) COMP-5.
                 20  OPT-ACCENT-BRIGHT-O              PIC X.
                 20  OPT-ACCENT-BRIGHT-M              PIC X.
               15  OPT-GRAY-BG-A.
                 20  OPT-GRAY-BG-P                    PIC X.
                 20  OPT-GRAY-BG-C                    PIC S9(4) COMP-5.
                 20  OPT-GRAY-BG-O                    PIC X.
                 20  OPT-GRAY-BG-M                    PIC X.
               15  OPT-ACCENT-ARIAL-A.
                 20  OPT-ACCENT-ARIAL-P               PIC X.
                 20  OPT-ACCENT-ARIAL-C               PIC S9(4) COMP-5.
                 20  OPT-ACCENT-ARIAL-O               PIC X.
                 20  OPT-ACCENT-ARIAL-M               PIC X.
               15  OPT-BRIGHT-ARIAL-A.
                 20  OPT-BRIGHT-ARIAL-P               PIC X.
                 20  OPT-BRIGHT-ARIAL-C               PIC S9(4) COMP-5.
                 20  OPT-BRIGHT-ARIAL-O               PIC X.
                 20  OPT-BRIGHT-ARIAL-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QXVERT3-ATTRIBUTE-TABLE.
               15  QXVERT3-ATTRIBUTE-BLOCK
                                       OCCURS 26 INDEXED QXVERT3-IDX.
                 20  QXVERT3-FIELD-PAINT              PIC X.
                 20  QXVERT3-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  QXVERT3-FIELD-OPTION             PIC X.
                 20  QXVERT3-FIELD-MISC               PIC X.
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
             10  QXVERT3-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(7) VALUE
              'Options'.
               15  M--TO-EXECUTION                   PIC X(9) VALUE
              'Execution'.
               15  M--TO-DIRECTORIES                 PIC X(11) VALUE
              'Directories'.
               15  M--SAVE-SETTINGS                  PIC X(13) VALUE
              'Save Settings'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              'E&xit'.
               15  C--CTL-0001                       PIC X(20) VALUE
              'Menu Line Conversion'.
               15  C--OPT-BUTTONS                    PIC X(18) VALUE
              'Convert to buttons'.
               15  C--OPT-TOOLTIP                    PIC X(12) VALUE
              'With Tooltip'.
               15  C--OPT-WINDOWS-MENU               PIC X(23) VALUE
              'Convert to Windows menu'.
               15  C--OPT-SOURCE-KEYS                PIC X(89) VALUE
              'Include keys found in source code but not in the Quorv' &
              'el menu line. (Highly recommended).'.
               15  C--CTL-0006                       PIC X(23) VALUE
              'Copybook format desired'.
               15  C--OPT-FORMAT-STANDARD            PIC X(26) VALUE
              'Cols 7-72 (Standard COBOL)'.
               15  C--OPT-FORMAT-TERMINAL            PIC X(43) VALUE
              'Cols 1-74 (terminal format, extension .CBL)'.
               15  C--CTL-0009                       PIC X(12) VALUE
              'Field Titles'.
               15  C--OPT-ALIGN-TITLES               PIC X(25) VALUE
              'Align Titles Toward Field'.
               15  C--CTL-0011                       PIC X(71) VALUE
              'Text within this many spaces of a field is assumed to ' &
              'be a field label.'.
               15  C--CTL-0013                       PIC X(22) VALUE
              'Field Type Conversions'.
               15  C--OPT-FIELD-BUTTONS              PIC X(90) VALUE
              'Detect type S and R fields used as menus and convert t' &
              'hem to Push Buttons NOT RECOMMENDED!'.
               15  C--CTL-0015                       PIC X(4) VALUE
              'Note'.
               15  C--CTL-0016                       PIC X(151) VALUE
              'This option REQUIRES MANUAL CODE CHANGES to accommodat' &
              'e the new pushbuttons.  It is beyond the scope of what' &
              ' can be done via this automated conversion.'.
               15  C--CTL-0017                       PIC X(28) VALUE
              'Global Colors and Appearance'.
               15  C--OPT-PANEL-BG                   PIC X(24) VALUE
              'Panel Background Color *'.
               15  C--OPT-FIELD-BG                   PIC X(24) VALUE
              'Field Background Color *'.
               15  C--OPT-FIELD-FG                   PIC X(22) VALUE
              'Field Foreground Color'.
               15  C--OPT-TEXT-FG                    PIC X(22) VALUE
              'Static Text Foreground'.
               15  C--OPT-TEXT-BG                    PIC X(30) VALUE
              'Static Text Background Color *'.
               15  C--OPT-SCALE                      PIC X(48) VALUE
              ' Scale panels smaller. (Fits better on 640x480.)'.
               15  C--OPT-ARIAL                      PIC X(41) VALUE
              'Use Arial Font instead of windows default'.
               15  C--CTL-0025                       PIC X(169) VALUE
              '* = Use with Care, as these items will yield applicati' &
              'ons not in keeping with usual Windows appearance, whic' &
              'h may be garish.  Most Windows software uses color spa' &
              'ringly.'.
               15  C--CTL-0026                       PIC X(16) VALUE
              'Protected fields'.
               15  C--OPT-PROTECT-FIRST              PIC X(1) VALUE
              ' '.
               15  C--OPT-PROTECT-SECOND             PIC X(1) VALUE
              ' '.
               15  C--CTL-0031                       PIC X(37) VALUE
              'Accent Static Text (Not field titles)'.
               15  C--OPT-ACCENT-BG                  PIC X(40) VALUE
              'Accent Static Text if different BG color'.
               15  C--OPT-ACCENT-BRIGHT              PIC X(37) VALUE
              'Accent Static Text if Bright FG color'.
               15  C--CTL-0034                       PIC X(19) VALUE
              'Accent by applying:'.
               15  C--OPT-SUNKEN                     PIC X(6) VALUE
              'Sunken'.
               15  C--OPT-GRAY-BG                    PIC X(6) VALUE
              'GrayBG'.
               15  C--OPT-ACCENT-ARIAL               PIC X(5) VALUE
              'Arial'.
               15  C--CTL-0038                       PIC X(13) VALUE
              'Accent Fields'.
               15  C--OPT-BRIGHT-ARIAL               PIC X(31) VALUE
              'Apply Arial if field was Bright'.
               15  C--CTL-0040                       PIC X(9) VALUE
              'Execution'.
               15  C--CTL-0041                       PIC X(11) VALUE
              'Directories'.
               15  C--CTL-0042                       PIC X(13) VALUE
              'Save Settings'.
               15  H--OPT-BUTTONS                    PIC X(11) VALUE
              'Recommended'.
               15  H--OPT-WINDOWS-MENU               PIC X(11) VALUE
              'Recommended'.
               15  H--OPT-SOURCE-KEYS                PIC X(25) VALUE
              'Reduced Conversion Effort'.
               15  H--OPT-ALIGN-TITLES               PIC X(11) VALUE
              'Recommended'.
               15  H--OPT-FIELD-BUTTONS              PIC X(33) VALUE
              'Not Recommended - labor intensive'.
               15  H--OPT-ARIAL                      PIC X(79) VALUE
              'Selecting this over-rides users Default Windows Font a' &
              'nd may be easier to read.'.
               15  H--OPT-TOOLTIP                    PIC X(79) VALUE
              'Pushbuttons will have a tooltip indicating the Keyboar' &
              'd Equivalence if checked.'.
               15  H--OPT-ACCENT-BG                  PIC X(89) VALUE
              'Accent static text which was not the same BackGround c' &
              'olor as the panel in legacy Quorvel'.
               15  H--OPT-ACCENT-BRIGHT              PIC X(69) VALUE
              'Accent static text which had Bright Foreground Text in' &
              ' legacy Quorvel'.
               15  T--TO-EXECUTION                   PIC X(29) VALUE
              'Forward to Execution controls'.
               15  T--TO-DIRECTORIES                 PIC X(19) VALUE
              'Back to Directories'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXVERT3-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXVERT3-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXVERT3-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QXVERT3-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXVERT3-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXVERT3-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXVERT3-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF040C00006F06000001002C080000010000005E000000892608' &
            X'000030010000AE0381AE279E320100003201000038010000500100' &
            X'004C020000E8020000E8020000E802038103039D030000020C00'.
           05  FILLER                                PIC X(80) VALUE
            X'00020C0000B20B0000020C0000020C0000020C0000020C2E810103' &
            X'81A903810103832A001A03810407814D03814D0A8740E80100004C' &
            X'011681040381042B81010383070008038309001103830B001C03'.
           05  FILLER                                PIC X(80) VALUE
            X'830D0029038305002E0383140042038312005403830C0060038317' &
            X'007703835900D003831700E703991A00010100002B002C0100000C' &
            X'00380100001900510100004707D9980100001600AE0100005A00'.
           05  FILLER                                PIC X(80) VALUE
            X'0802000004000C0200009700A30200001C00BF0200001800D70200' &
            X'001800EF02000016000503000016001B0300001E00390300003000' &
            X'69030000290092030000A9003B04000010004B0400000107854C'.
           05  FILLER                                PIC X(80) VALUE
            X'0400000107CD4D04000025007204000028009A0400002500BF0400' &
            X'001300D20400000600D80400000600DE0400000500E30400000D00' &
            X'F00400001F000F0500000900180500000B00230500000D003005'.
           05  FILLER                                PIC X(80) VALUE
            X'00000B078B3B0500000B0046050000190D855F0500000B07856A05' &
            X'00002125858B0500004F1991DA0500004F00290600005900820600' &
            X'0045138BC70600001D00E4060000130D810A1181080381080381'.
           05  FILLER                                PIC X(80) VALUE
            X'E40381500384070001500F81020781010383010001038110038114' &
            X'03815A03810A0384030001500B8540004100020781590383010015' &
            X'03816E03811403815A03810A0384030001500D83410002078103'.
           05  FILLER                                PIC X(80) VALUE
            X'03830100030381100381210381C803810A0384030001500D834100' &
            X'02078104038301000403811003812E0381D4038124038403200150' &
            X'0D8341000A11810803815C0381E40381280384070001500F8104'.
           05  FILLER                                PIC X(80) VALUE
            X'07810503830100050381100381680381D403810A0384090003500D' &
            X'8341000407810603830100060381100381750381D403810A038409' &
            X'0001500D8341000A1181080381880381E4038136038407000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F810207810703830100070381100381940381C803810A03840300' &
            X'01500D834100071181100381A20381B0038118058201500F810107' &
            X'810803830100080381C80381A403811003810C0384800081500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8341000A1181080381C20381E403816C0384070001500F81020781' &
            X'0903830100090381100381CE0381D403811C0384032001500D8341' &
            X'00071181100381EE038114038108058201500F81071181280381'.
           05  FILLER                                PIC X(80) VALUE
            X'EE0381BC03813A058201500F810A1181F40381080381EC03819603' &
            X'84070001500F810207810A038301000A0381FC0381140381DC0381' &
            X'0A0384030001500D8341000207810B038301000B0381FC038120'.
           05  FILLER                                PIC X(80) VALUE
            X'0381DC03810A0384030001500D8341000207810C038301000C0381' &
            X'FC03812C0381DC03810A0384030001500D8341000207810D038301' &
            X'000D0381FC0381380381DC03810A0384030001500D8341000207'.
           05  FILLER                                PIC X(80) VALUE
            X'810E038301000E0381FC0381440381DC03810A0384030001500B85' &
            X'400041000207810F038301000F0381FC0381500381DC03810A0384' &
            X'030001500D8341000207811003830100100381FC03815C0381DC'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384030001500B8540004100071181FC03816A0381DC0381' &
            X'30058201500F810A1181F40381A20381EC03812E0384070001500F' &
            X'810407811103830100110381FC0381B003810C03810A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'03500D83410001078113038323001303850C010000AF0381960381' &
            X'0C0384800880500D8341000407811203830100120381FC0381C003' &
            X'810C03810A0384090001500D8341000107813603832300140385'.
           05  FILLER                                PIC X(80) VALUE
            X'0C010000BF03819603810C0384800081500C840841000A1181F403' &
            X'81D40381EC03813E0384070001500F810207815A03830100160381' &
            X'FC0381E00381DC03810A0384030001500B85400041000207815B'.
           05  FILLER                                PIC X(80) VALUE
            X'03830100170381FC0381EC0381DC03810A0384030001500B854000' &
            X'4100071181FC0381FA038150038108058201500F81020781020383' &
            X'0100020381FC0385040100003C03810A0384030001500D834100'.
           05  FILLER                                PIC X(80) VALUE
            X'0207815C038301001803893C010000040100003C03810A03840300' &
            X'01500D8341000207815D038301001903897C010000040100003C03' &
            X'810A0384030001500D8341000A1181F4038516010000EC038118'.
           05  FILLER                                PIC X(80) VALUE
            X'0384070001500F810207815E038301001A0381FC038521010000DC' &
            X'03810A0384030001500D834100080F830100080385360100004603' &
            X'810E0384010001500F81080F830200540385360100004603810E'.
           05  FILLER                                PIC X(47) VALUE
            X'058201500F81080F830300A00385360100004603810E058201500F' &
            X'8338310111833831051183383106118330310413'.

      *                          : Unused but still required in call.  *
       01  QXVERT3-3.
           05  FILLER                         PIC X.


       01  QXVERT3-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  OPT-BUTTONS                    PIC 9 VALUE 0.
               88 OPT-BUTTONS-ON  VALUE 1.
               88 OPT-BUTTONS-OFF VALUE 0.

           05  OPT-SUNKEN                     PIC 9 VALUE 0.
               88 OPT-SUNKEN-ON  VALUE 1.
               88 OPT-SUNKEN-OFF VALUE 0.

           05  OPT-WINDOWS-MENU               PIC 9 VALUE 0.
               88 OPT-WINDOWS-MENU-ON  VALUE 1.
               88 OPT-WINDOWS-MENU-OFF VALUE 0.

           05  OPT-SOURCE-KEYS                PIC 9 VALUE 0.
               88 OPT-SOURCE-KEYS-ON  VALUE 1.
               88 OPT-SOURCE-KEYS-OFF VALUE 0.

           05  OPT-FORMAT-STANDARD            PIC 9 VALUE 0.
               88 OPT-FORMAT-STANDARD-ON  VALUE 1.
               88 OPT-FORMAT-STANDARD-OFF VALUE 0.

           05  OPT-FORMAT-TERMINAL            PIC 9 VALUE 0.
               88 OPT-FORMAT-TERMINAL-ON  VALUE 1.
               88 OPT-FORMAT-TERMINAL-OFF VALUE 0.

           05  OPT-ALIGN-TITLES               PIC 9 VALUE 0.
               88 OPT-ALIGN-TITLES-ON  VALUE 1.
               88 OPT-ALIGN-TITLES-OFF VALUE 0.
           05  OPT-LABEL-DISTANCE             PIC X(1) VALUE '2'.

           05  OPT-FIELD-BUTTONS              PIC 9 VALUE 0.
               88 OPT-FIELD-BUTTONS-ON  VALUE 1.
               88 OPT-FIELD-BUTTONS-OFF VALUE 0.

           05  OPT-PANEL-BG                   PIC 9 VALUE 0.
               88 OPT-PANEL-BG-ON  VALUE 1.
               88 OPT-PANEL-BG-OFF VALUE 0.

           05  OPT-FIELD-BG                   PIC 9 VALUE 0.
               88 OPT-FIELD-BG-ON  VALUE 1.
               88 OPT-FIELD-BG-OFF VALUE 0.

           05  OPT-FIELD-FG                   PIC 9 VALUE 0.
               88 OPT-FIELD-FG-ON  VALUE 1.
               88 OPT-FIELD-FG-OFF VALUE 0.

           05  OPT-TEXT-FG                    PIC 9 VALUE 0.
               88 OPT-TEXT-FG-ON  VALUE 1.
               88 OPT-TEXT-FG-OFF VALUE 0.

           05  OPT-TEXT-BG                    PIC 9 VALUE 0.
               88 OPT-TEXT-BG-ON  VALUE 1.
               88 OPT-TEXT-BG-OFF VALUE 0.

           05  OPT-SCALE                      PIC 9 VALUE 0.
               88 OPT-SCALE-ON  VALUE 1.
               88 OPT-SCALE-OFF VALUE 0.

           05  OPT-ARIAL                      PIC 9 VALUE 0.
               88 OPT-ARIAL-ON  VALUE 1.
               88 OPT-ARIAL-OFF VALUE 0.

           05  OPT-PROTECT-FIRST              PIC 9 VALUE 0.
               88 OPT-PROTECT-FIRST-ON  VALUE 1.
               88 OPT-PROTECT-FIRST-OFF VALUE 0.

           05  OPT-PROTECT-SECOND             PIC 9 VALUE 0.
               88 OPT-PROTECT-SECOND-ON  VALUE 1.
               88 OPT-PROTECT-SECOND-OFF VALUE 0.
           05  OPT-SAMPLE-FIRST               PIC X(35) VALUE SPACE.

           05  OPT-SAMPLE-SECOND              PIC X(35) VALUE
                                      'Protected fields look like this'.

           05  OPT-TOOLTIP                    PIC 9 VALUE 0.
               88 OPT-TOOLTIP-ON  VALUE 1.
               88 OPT-TOOLTIP-OFF VALUE 0.

           05  OPT-ACCENT-BG                  PIC 9 VALUE 0.
               88 OPT-ACCENT-BG-ON  VALUE 1.
               88 OPT-ACCENT-BG-OFF VALUE 0.

           05  OPT-ACCENT-BRIGHT              PIC 9 VALUE 0.
               88 OPT-ACCENT-BRIGHT-ON  VALUE 1.
               88 OPT-ACCENT-BRIGHT-OFF VALUE 0.

           05  OPT-GRAY-BG                    PIC 9 VALUE 0.
               88 OPT-GRAY-BG-ON  VALUE 1.
               88 OPT-GRAY-BG-OFF VALUE 0.

           05  OPT-ACCENT-ARIAL               PIC 9 VALUE 0.
               88 OPT-ACCENT-ARIAL-ON  VALUE 1.
               88 OPT-ACCENT-ARIAL-OFF VALUE 0.

           05  OPT-BRIGHT-ARIAL               PIC 9 VALUE 0.
               88 OPT-BRIGHT-ARIAL-ON  VALUE 1.
               88 OPT-BRIGHT-ARIAL-OFF VALUE 0.
      *
