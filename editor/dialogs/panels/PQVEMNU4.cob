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
      *:-            Panel Name: PQVEMNU4    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3373           *
      *:-            RuntimeRev: 9           Fields...: 13             *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEMNU4-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEMNU4-1-HEADER.
             10  PQVEMNU4-CURRENT-PANELSET.
               15  PQVEMNU4-PANEL-NAME        PIC X(8) VALUE 'PQVEMNU4'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEMNU4-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEMNU4-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU4-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEMNU4-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEMNU4-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEMNU4-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEMNU4-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEMNU4-SELECT-KEY                   VALUE 7001.
               88  PQVEMNU4-SELECT-ICON                  VALUE 7002.
               88  PQVEMNU4-OK                           VALUE 2.
               88  PQVEMNU4-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEMNU4-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 MNU4-AUTO-ID-H                 VALUE 1001.
               88  PQVEMNU4-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 MNU4-EQUATE-HELP-S             VALUE 6013.
               88 MNU4-HAS-KEY-H                 VALUE 1009.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEMNU4-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEMNU4-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEMNU4-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEMNU4-DO-CLOSE                     VALUE 2.
               88  PQVEMNU4-DO-MINIMIZE                  VALUE 3.
               88  PQVEMNU4-DO-MAXIMIZE                  VALUE 4.
               88  PQVEMNU4-DO-RESTORE                   VALUE 5.
               88  PQVEMNU4-DO-ACTIVATE                  VALUE 6.
               88  PQVEMNU4-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEMNU4-ACTIVATED-PANELSET.
               15  PQVEMNU4-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEMNU4-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEMNU4-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEMNU4-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 13.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEMNU4-ACTIVE-FIELD-DATA.
               15  PQVEMNU4-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEMNU4-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEMNU4-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEMNU4-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU4-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEMNU4-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEMNU4-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEMNU4-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEMNU4-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEMNU4-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEMNU4-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEMNU4-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEMNU4-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEMNU4-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEMNU4-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEMNU4-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEMNU4-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEMNU4-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEMNU4-WIDTH            PIC S9(9) COMP-5 VALUE 288.
               15  PQVEMNU4-HEIGHT           PIC S9(9) COMP-5 VALUE 276.

           05  PQVEMNU4-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEMNU4-ATTRIBUTE-TABLE PIC X(65) VALUE LOW-VALUES.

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
      *                         :      PQVEMNU4-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEMNU4-ATTRIBUTE-TABLE.
               15  MNU4-AUTO-ID-A.
                 20  MNU4-AUTO-ID-P                   PIC X.
                 20  MNU4-AUTO-ID-C                   PIC S9(4) COMP-5.
                 20  MNU4-AUTO-ID-O                   PIC X.
                 20  MNU4-AUTO-ID-M                   PIC X.
               15  MNU4-EVENT-ID-A.
                 20  MNU4-EVENT-ID-P                  PIC X.
                 20  MNU4-EVENT-ID-C                  PIC S9(4) COMP-5.
                 20  MNU4-EVENT-ID-O                  PIC X.
                 20  MNU4-EVENT-ID-M                  PIC X.
               15  MNU4-SPARE-A.
                 20  MNU4-SPARE-P                     PIC X.
                 20  MNU4-SPARE-C                     PIC S9(4) COMP-5.
                 20  MNU4-SPARE-O                     PIC X.
                 20  MNU4-SPARE-M                     PIC X.
               15  MNU4-88-NAME-A.
                 20  MNU4-88-NAME-P                   PIC X.
                 20  MNU4-88-NAME-C                   PIC S9(4) COMP-5.
                 20  MNU4-88-NAME-O                   PIC X.
                 20  MNU4-88-NAME-M                   PIC X.
               15  MNU4-LABEL-A.
                 20  MNU4-LABEL-P                     PIC X.
                 20  MNU4-LABEL-C                     PIC S9(4) COMP-5.
                 20  MNU4-LABEL-O                     PIC X.
                 20  MNU4-LABEL-M                     PIC X.
               15  MNU4-TOOLTIP-A.
                 20  MNU4-TOOLTIP-P                   PIC X.
                 20  MNU4-TOOLTIP-C                   PIC S9(4) COMP-5.
                 20  MNU4-TOOLTIP-O                   PIC X.
                 20  MNU4-TOOLTIP-M                   PIC X.
               15  MNU4-SEPARATOR-A.
                 20  MNU4-SEPARATOR-P                 PIC X.
                 20  MNU4-SEPARATOR-C                 PIC S9(4) COMP-5.
                 20  MNU4-SEPARATOR-O                 PIC X.
                 20  MNU4-SEPARATOR-M                 PIC X.
               15  MNU4-KEY-NAME-A.
                 20  MNU4-KEY-NAME-P                  PIC X.
                 20  MNU4-KEY-NAME-C                  PIC S9(4) COMP-5.
                 20  MNU4-KEY-NAME-O                  PIC X.
                 20  MNU4-KEY-NAME-M                  PIC X.
               15  MNU4-HAS-KEY-A.
                 20  MNU4-HAS-KEY-P                   PIC X.
                 20  MNU4-HAS-KEY-C                   PIC S9(4) COMP-5.
                 20  MNU4-HAS-KEY-O                   PIC X.
                 20  MNU4-HAS-KEY-M                   PIC X.
               15  MNU4-HAS-BUTTON-A.
                 20  MNU4-HAS-BUTTON-P                PIC X.
                 20  MNU4-HAS-BUTTON-C                PIC S9(4) COMP-5.
                 20  MNU4-HAS-BUTTON-O                PIC X.
                 20  MNU4-HAS-BUTTON-M                PIC X.
               15  MNU4-TOOLBAR-A.
                 20  MNU4-TOOLBAR-P                   PIC X.
                 20  MNU4-TOOLBAR-C                   PIC S9(4) COMP-5.
                 20  MNU4-TOOLBAR-O                   PIC X.
                 20  MNU4-TOOLBAR-M                   PIC X.
               15  MNU4-SWITCHED-A.
                 20  MNU4-SWITCHED-P                  PIC X.
                 20  MNU4-SWITCHED-C                  PIC S9(4) COMP-5.
                 20  MNU4-SWITCHED-O                  PIC X.
                 20  MNU4-SWITCHED-M                  PIC X.
               15  MNU4-EQUATE-HELP-A.
                 20  MNU4-EQUATE-HELP-P               PIC X.
                 20  MNU4-EQUATE-HELP-C               PIC S9(4) COMP-5.
                 20  MNU4-EQUATE-HELP-O               PIC X.
                 20  MNU4-EQUATE-HELP-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEMNU4-ATTRIBUTE-TABLE.
               15  PQVEMNU4-ATTRIBUTE-BLOCK
                                       OCCURS 13 INDEXED PQVEMNU4-IDX.
                 20  PQVEMNU4-FIELD-PAINT             PIC X.
                 20  PQVEMNU4-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEMNU4-FIELD-OPTION            PIC X.
                 20  PQVEMNU4-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVEMNU4-MENU-SWITCHES VALUE SPACE.
               15  PQVEMNU4-DIS-SELECT-KEY            PIC X.
                 88  PQVEMNU4-SELECT-KEY-DISABLED     VALUE 'Y'.
                 88  PQVEMNU4-SELECT-KEY-ENABLED      VALUE ' '.
                 88  PQVEMNU4-SELECT-KEY-FOCUSED      VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVEMNU4-DIS-SELECT-ICON           PIC X.
                 88  PQVEMNU4-SELECT-ICON-DISABLED    VALUE 'Y'.
                 88  PQVEMNU4-SELECT-ICON-ENABLED     VALUE ' '.
                 88  PQVEMNU4-SELECT-ICON-FOCUSED     VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PQVEMNU4-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Menu Item Properties'.
               15  M--SELECT-KEY                     PIC X(6) VALUE
              'Select'.
               15  M--SELECT-ICON                    PIC X(6) VALUE
              'Select'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(16) VALUE
              'Event properties'.
               15  C--MNU4-AUTO-ID                   PIC X(43) VALUE
              'Assign event ID automatically (recommended)'.
               15  C--CTL-0003                       PIC X(8) VALUE
              'Event ID'.
               15  C--CTL-0006                       PIC X(7) VALUE
              '88-name'.
               15  C--CTL-0009                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0010                       PIC X(5) VALUE
              'Label'.
               15  C--CTL-0012                       PIC X(7) VALUE
              'ToolTip'.
               15  C--MNU4-SEPARATOR                 PIC X(27) VALUE
              'Separator follows this item'.
               15  C--MNU4-SWITCHED                  PIC X(50) VALUE
              'Program can set Enabled/Disabled/Checked/Unchecked'.
               15  C--CTL-0016                       PIC X(10) VALUE
              'Appearance'.
               15  C--MNU4-HAS-KEY                   PIC X(23) VALUE
              'Has keyboard equivalent'.
               15  C--CTL-0018                       PIC X(6) VALUE
              'Select'.
               15  C--MNU4-HAS-BUTTON                PIC X(20) VALUE
              'Has a toolbar button'.
               15  C--CTL-0021                       PIC X(10) VALUE
              'Icon image'.
               15  C--CTL-0022                       PIC X(6) VALUE
              'Select'.
               15  C--CTL-0023                       PIC X(39) VALUE
              'If button assigned, position on toolbar'.
               15  C--CTL-0025                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0026                       PIC X(6) VALUE
              'Cancel'.
               15  H--MNU4-LABEL                     PIC X(57) VALUE
              'Use an ampersand symbol to desigante a keyboard shortc' &
              'ut.'.
               15  H--MNU4-EQUATE-HELP               PIC X(69) VALUE
              'This will set this item to Invoke context Help.  Redun' &
              'dent to F1 key.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEMNU4-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEMNU4-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEMNU4-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEMNU4-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEMNU4-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEMNU4-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEMNU4-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF06080000000000000200C8020000010000005E020000C20200' &
            X'00F3000000AE000000AE000000EF00000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'320100003801000050010000EC0100003A0200003A0200003A0200' &
            X'0052020000520200000408000004080000B4070000040800000408' &
            X'0000040800000408000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000100000045000000010000001A000D0000000400000000000000' &
            X'3000000030000000000000000008C80020010000140100000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000040000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000100000014001500000006001B00'.
           05  FILLER                                PIC X(80) VALUE
            X'00000600210000000200230000000600290000001000390000002B' &
            X'006400000008000000000000000000000000006C00000007000000' &
            X'00000000000000000000730000000C007F000000050000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00008400000007000000000000008B0000001B00A60000003200D8' &
            X'0000000A00E20000001700F90000000600000000000000FF000000' &
            X'1400130100000A001D0100000600230100002700000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'4A01000002004C0100000600000000000000000000000000000000' &
            X'000000000000000000520100003900000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000008B01000045000000000000000000000000000000000000' &
            X'000000000000000A00000000000000000000000000000000000600' &
            X'000004000000140100003E000000070001500000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000200000000000000010000000100010000000C00' &
            X'000010000000C80000000A00000003000150000000000000000000' &
            X'0000800041000700000000000000000000000000000000000C00'.
           05  FILLER                                PIC X(80) VALUE
            X'000020000000280000000800000000000150000000000000000000' &
            X'000000000000010000000000000002000000040002000000360000' &
            X'001E0000001E0000000C00000080008150000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000004100010000000000000006000000030003000000580000' &
            X'001E000000140000000C0000008000815800000000000000000000' &
            X'00000041000700000000000000000000000000000000000C0000'.
           05  FILLER                                PIC X(80) VALUE
            X'003000000028000000080000000000015000000000000000000000' &
            X'00000000000100000000000000090000001C000400000036000000' &
            X'2E000000780000000C0000008800815000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000410016000000000000004B02000014000D000000B4000000' &
            X'2E000000600000000C000000000001500000000000000000000000' &
            X'000041000A000000000000000000000000000000000006000000'.
           05  FILLER                                PIC X(80) VALUE
            X'460000001401000060000000070001500000000000000000000000' &
            X'000000000700000000000000000000000000000000000C00000054' &
            X'0000002800000008000000000001500000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000100000000000000250000001C00050000003600000052' &
            X'000000780000000C00000080008150000000000000000000000000' &
            X'0041000700000000000000000000000000000000000C00000064'.
           05  FILLER                                PIC X(80) VALUE
            X'000000280000000800000000000150000000000000000000000000' &
            X'000000030000000000000041000000F30106000000360000006200' &
            X'0000DE000000240000004410A150000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0041000200000000000000340200000100070000000C0000008A00' &
            X'0000820000000A0000000300015000000000000000000000000000' &
            X'410002000000000000004A02000001000C0000000C0000009600'.
           05  FILLER                                PIC X(80) VALUE
            X'0000E60000000A0000000300015000000000000000000000000000' &
            X'41000A000000000000000000000000000000000006000000AA0000' &
            X'00140100004E0000000700015000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000200000000000000460200000100090000000C000000B60000' &
            X'006E0000000A000000030001500000000000000000000000800041' &
            X'000800000000000000000000000000000001007E000000B40000'.
           05  FILLER                                PIC X(80) VALUE
            X'00280000000E000000000001500000000000000000000000000000' &
            X'00010000000000000035020000110008000000AA000000B5000000' &
            X'6A0000000C000000800880500000000000000000000000000041'.
           05  FILLER                                PIC X(80) VALUE
            X'0002000000000000004702000001000A0000000C000000C8000000' &
            X'6E0000000A00000003000150000000000000000000000000004100' &
            X'0700000000000000000000000000000000007E000000C8000000'.
           05  FILLER                                PIC X(80) VALUE
            X'280000000800000000000150000000000000000000000000000000' &
            X'080000000000000000000000000000000200AA000000C600000028' &
            X'0000000E00000000000150000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0700000000000000000000000000000000000C000000DA00000096' &
            X'000000080000000000015000000000000000000000000000000001' &
            X'000000000000004802000002000B000000A6000000D800000014'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000C0000008000815000000000000000000000000000410008' &
            X'0000000000000000000000000000000300A6000000FE0000003600' &
            X'00000E0000000100015000000000000000000000000000000008'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000000000000000000400E2000000FE0000003600' &
            X'00000E000000000001500000000000000000000000000000003831' &
            X'591B000000000000000000000000F000000038315A1B00000000'.
           05  FILLER                                PIC X(54) VALUE
            X'0000000000000000F2000000383102000000000000000000000000' &
            X'000000000038310100000000000000000000000000000000000000'.

      *                          : Unused but still required in call.  *
       01  PQVEMNU4-3.
           05  FILLER                         PIC X.


       01  PQVEMNU4-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  MNU4-AUTO-ID                   PIC 9 VALUE 0.
               88 MNU4-AUTO-ID-ON  VALUE 1.
               88 MNU4-AUTO-ID-OFF VALUE 0.
           05  MNU4-EVENT-ID                  PIC X(4) VALUE '0000'.
           05  MNU4-SPARE                     PIC X(3) VALUE SPACE.
           05  MNU4-88-NAME                   PIC X(28) VALUE SPACE.
           05  MNU4-LABEL                     PIC X(28) VALUE SPACE.
           05  MNU4-TOOLTIP                   PIC X(499) VALUE SPACE.

           05  MNU4-SEPARATOR                 PIC 9 VALUE 0.
               88 MNU4-SEPARATOR-ON  VALUE 1.
               88 MNU4-SEPARATOR-OFF VALUE 0.
           05  MNU4-KEY-NAME                  PIC X(17) VALUE SPACE.

           05  MNU4-HAS-KEY                   PIC 9 VALUE 0.
               88 MNU4-HAS-KEY-ON  VALUE 1.
               88 MNU4-HAS-KEY-OFF VALUE 0.

           05  MNU4-HAS-BUTTON                PIC 9 VALUE 0.
               88 MNU4-HAS-BUTTON-ON  VALUE 1.
               88 MNU4-HAS-BUTTON-OFF VALUE 0.
           05  MNU4-TOOLBAR                   PIC X(2) VALUE '00'.

           05  MNU4-SWITCHED                  PIC 9 VALUE 0.
               88 MNU4-SWITCHED-ON  VALUE 1.
               88 MNU4-SWITCHED-OFF VALUE 0.
           05  MNU4-EQUATE-HELP               PIC X(20) VALUE
                                              'Equate to Help'.
      *
