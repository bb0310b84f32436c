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
      *:-            Panel Name: PCLMENU     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2404           *
      *:-            RuntimeRev: 9           Fields...: 20             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PCLMENU-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PCLMENU-1-HEADER.
             10  PCLMENU-CURRENT-PANELSET.
               15  PCLMENU-PANEL-NAME        PIC X(8) VALUE 'PCLMENU'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PCLMENU-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PCLMENU-EVENT-AUTO-RETURN            VALUE 0.
               88  PCLMENU-EVENT-INACTIVATED            VALUE 8901.
               88  PCLMENU-EVENT-TIMEOUT                VALUE 8902.
               88  PCLMENU-EVENT-ACTIVATED              VALUE 8900.
               88  PCLMENU-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PCLMENU-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PCLMENU-MENU-CANCEL                  VALUE 14.
               88  PCLMENU-MENU-CONNECT                 VALUE 4.
               88  PCLMENU-DISCONNECT                   VALUE 6.
               88  PCLMENU-SHORTCUTS                    VALUE 10.
               88  PCLMENU-REFRESH                      VALUE 12.
               88  PCLMENU-MENU-EXIT                    VALUE 13.
               88  PCLMENU-MENU-CONTENTS                VALUE 9020.
               88  PCLMENU-MENU-INDEX                   VALUE 9021.
               88  PCLMENU-MENU-SEARCH                  VALUE 9022.
               88  PCLMENU-MENU-ABOUT                   VALUE 11.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PCLMENU-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88  PCLMENU-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 MENU-APPLICATION-1-S           VALUE 6001.
               88 MENU-APPLICATION-2-S           VALUE 6002.
               88 MENU-APPLICATION-3-S           VALUE 6003.
               88 MENU-APPLICATION-4-S           VALUE 6004.
               88 MENU-APPLICATION-5-S           VALUE 6005.
               88 MENU-APPLICATION-6-S           VALUE 6006.
               88 MENU-APPLICATION-7-S           VALUE 6007.
               88 MENU-APPLICATION-8-S           VALUE 6008.
               88 MENU-APPLICATION-9-S           VALUE 6009.
               88 MENU-APPLICATION-10-S          VALUE 6010.
               88 MENU-APPLICATION-11-S          VALUE 6011.
               88 MENU-APPLICATION-12-S          VALUE 6012.
               88 MENU-APPLICATION-13-S          VALUE 6013.
               88 MENU-APPLICATION-14-S          VALUE 6014.
               88 MENU-APPLICATION-15-S          VALUE 6015.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PCLMENU-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PCLMENU-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PCLMENU-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PCLMENU-DO-CLOSE                     VALUE 2.
               88  PCLMENU-DO-MINIMIZE                  VALUE 3.
               88  PCLMENU-DO-MAXIMIZE                  VALUE 4.
               88  PCLMENU-DO-RESTORE                   VALUE 5.
               88  PCLMENU-DO-ACTIVATE                  VALUE 6.
               88  PCLMENU-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PCLMENU-ACTIVATED-PANELSET.
               15  PCLMENU-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PCLMENU-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PCLMENU-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PCLMENU-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 20.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PCLMENU-ACTIVE-FIELD-DATA.
               15  PCLMENU-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PCLMENU-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PCLMENU-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PCLMENU-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PCLMENU-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PCLMENU-MESSAGE-BAR-BEEP             VALUE 1.
               88  PCLMENU-MESSAGE-BEEP-RED             VALUE 41.
               88  PCLMENU-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PCLMENU-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PCLMENU-MESSAGE-BAR-SILENT           VALUE 2.
               88  PCLMENU-MESSAGE-SILENT-RED           VALUE 51.
               88  PCLMENU-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PCLMENU-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PCLMENU-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PCLMENU-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PCLMENU-SIZE-POSITION.
      *                         : In Pixels
               15  PCLMENU-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PCLMENU-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PCLMENU-WIDTH            PIC S9(9) COMP-5 VALUE 264.
               15  PCLMENU-HEIGHT           PIC S9(9) COMP-5 VALUE 321.

           05  PCLMENU-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PCLMENU-ATTRIBUTE-TABLE PIC X(100) VALUE LOW-VALUES.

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
      *                         :      PCLMENU-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PCLMENU-ATTRIBUTE-TABLE.
               15  MENU-APPLICATION-1-A.
                 20  MENU-APPLICATION-1-P             PIC X.
                 20  MENU-APPLICATION-1-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-1-O             PIC X.
                 20  MENU-APPLICATION-1-M             PIC X.
               15  MENU-APPLICATION-2-A.
                 20  MENU-APPLICATION-2-P             PIC X.
                 20  MENU-APPLICATION-2-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-2-O             PIC X.
                 20  MENU-APPLICATION-2-M             PIC X.
               15  MENU-APPLICATION-3-A.
                 20  MENU-APPLICATION-3-P             PIC X.
                 20  MENU-APPLICATION-3-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-3-O             PIC X.
                 20  MENU-APPLICATION-3-M             PIC X.
               15  MENU-APPLICATION-4-A.
                 20  MENU-APPLICATION-4-P             PIC X.
                 20  MENU-APPLICATION-4-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-4-O             PIC X.
                 20  MENU-APPLICATION-4-M             PIC X.
               15  MENU-APPLICATION-5-A.
                 20  MENU-APPLICATION-5-P             PIC X.
                 20  MENU-APPLICATION-5-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-5-O             PIC X.
                 20  MENU-APPLICATION-5-M             PIC X.
               15  MENU-APPLICATION-6-A.
                 20  MENU-APPLICATION-6-P             PIC X.
                 20  MENU-APPLICATION-6-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-6-O             PIC X.
                 20  MENU-APPLICATION-6-M             PIC X.
               15  MENU-APPLICATION-7-A.
                 20  MENU-APPLICATION-7-P             PIC X.
                 20  MENU-APPLICATION-7-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-7-O             PIC X.
                 20  MENU-APPLICATION-7-M             PIC X.
               15  MENU-APPLICATION-8-A.
                 20  MENU-APPLICATION-8-P             PIC X.
                 20  MENU-APPLICATION-8-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-8-O             PIC X.
                 20  MENU-APPLICATION-8-M             PIC X.
               15  MENU-APPLICATION-9-A.
                 20  MENU-APPLICATION-9-P             PIC X.
                 20  MENU-APPLICATION-9-C             PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-9-O             PIC X.
                 20  MENU-APPLICATION-9-M             PIC X.
               15  MENU-APPLICATION-10-A.
                 20  MENU-APPLICATION-10-P            PIC X.
                 20  MENU-APPLICATION-10-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-10-O            PIC X.
                 20  MENU-APPLICATION-10-M            PIC X.
               15  MENU-APPLICATION-11-A.
                 20  MENU-APPLICATION-11-P            PIC X.
                 20  MENU-APPLICATION-11-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-11-O            PIC X.
                 20  MENU-APPLICATION-11-M            PIC X.
               15  MENU-APPLICATION-12-A.
                 20  MENU-APPLICATION-12-P            PIC X.
                 20  MENU-APPLICATION-12-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-12-O            PIC X.
                 20  MENU-APPLICATION-12-M            PIC X.
               15  MENU-APPLICATION-13-A.
                 20  MENU-APPLICATION-13-P            PIC X.
                 20  MENU-APPLICATION-13-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-13-O            PIC X.
                 20  MENU-APPLICATION-13-M            PIC X.
               15  MENU-APPLICATION-14-A.
                 20  MENU-APPLICATION-14-P            PIC X.
                 20  MENU-APPLICATION-14-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-14-O            PIC X.
                 20  MENU-APPLICATION-14-M            PIC X.
               15  MENU-APPLICATION-15-A.
                 20  MENU-APPLICATION-15-P            PIC X.
                 20  MENU-APPLICATION-15-C            PIC S9(4) COMP-5.
                 20  MENU-APPLICATION-15-O            PIC X.
                 20  MENU-APPLICATION-15-M            PIC X.
               15  MENU-TITLE-1-A.
                 20  MENU-TITLE-1-P                   PIC X.
                 20  MENU-TITLE-1-C                   PIC S9(4) COMP-5.
                 20  MENU-TITLE-1-O                   PIC X.
                 20  MENU-TITLE-1-M                   PIC X.
               15  MENU-TITLE-2-A.
                 20  MENU-TITLE-2-P                   PIC X.
                 20  MENU-TITLE-2-C                   PIC S9(4) COMP-5.
                 20  MENU-TITLE-2-O                   PIC X.
                 20  MENU-TITLE-2-M                   PIC X.
               15  MENU-CONTACT-LINE-A.
                 20  MENU-CONTACT-LINE-P              PIC X.
                 20  MENU-CONTACT-LINE-C              PIC S9(4) COMP-5.
                 20  MENU-CONTACT-LINE-O              PIC X.
                 20  MENU-CONTACT-LINE-M              PIC X.
               15  MENU-FOR-LINE-A.
                 20  MENU-FOR-LINE-P                  PIC X.
                 20  MENU-FOR-LINE-C                  PIC S9(4) COMP-5.
                 20  MENU-FOR-LINE-O                  PIC X.
                 20  MENU-FOR-LINE-M                  PIC X.
               15  MENU-LINK-SYMBOL-A.
                 20  MENU-LINK-SYMBOL-P               PIC X.
                 20  MENU-LINK-SYMBOL-C               PIC S9(4) COMP-5.
                 20  MENU-LINK-SYMBOL-O               PIC X.
                 20  MENU-LINK-SYMBOL-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PCLMENU-ATTRIBUTE-TABLE.
               15  PCLMENU-ATTRIBUTE-BLOCK
                                       OCCURS 20 INDEXED PCLMENU-IDX.
                 20  PCLMENU-FIELD-PAINT              PIC X.
                 20  PCLMENU-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PCLMENU-FIELD-OPTION             PIC X.
                 20  PCLMENU-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PCLMENU-MENU-SWITCHES VALUE SPACE.
               15  PCLMENU-DIS-DISCONNECT             PIC X.
                 88  PCLMENU-DISCONNECT-DISABLED      VALUE 'Y'.
                 88  PCLMENU-DISCONNECT-ENABLED       VALUE ' '.
               15  PCLMENU-CHK-DISCONNECT             PIC X.
                 88  PCLMENU-DISCONNECT-CHKED         VALUE 'Y'.
                 88  PCLMENU-DISCONNECT-UNCHK         VALUE ' '.
               15  PCLMENU-DIS-SHORTCUTS              PIC X.
                 88  PCLMENU-SHORTCUTS-DISABLED       VALUE 'Y'.
                 88  PCLMENU-SHORTCUTS-ENABLED        VALUE ' '.
               15  PCLMENU-CHK-SHORTCUTS              PIC X.
                 88  PCLMENU-SHORTCUTS-CHKED          VALUE 'Y'.
                 88  PCLMENU-SHORTCUTS-UNCHK          VALUE ' '.
               15  PCLMENU-DIS-REFRESH                PIC X.
                 88  PCLMENU-REFRESH-DISABLED         VALUE 'Y'.
                 88  PCLMENU-REFRESH-ENABLED          VALUE ' '.
               15  PCLMENU-CHK-REFRESH                PIC X.
                 88  PCLMENU-REFRESH-CHKED            VALUE 'Y'.
                 88  PCLMENU-REFRESH-UNCHK            VALUE ' '.
      *
      *                         :---------------------------------------
      *                         : Status-bar Cells:
      *                         :  Move data to these fields to load
      *                         :  the corresponding user-managed
      *                         :  status-bar cell.
      *                         :---------------------------------------
             10  PCLMENU-SB-CELLS      VALUE SPACE.
               15  PCLMENU-SB-CELL-02                 PIC X(30).
               15  PCLMENU-SB-CELL-03                 PIC X(18).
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
             10  PCLMENU-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'GUI Quorvel Network Client'.
               15  M--MENU-CANCEL                    PIC X(6) VALUE
              'Cancel'.
               15  M--MENU-0002                      PIC X(5) VALUE
              '&File'.
               15  M--MENU-CONNECT                   PIC X(14) VALUE
              '&Connect To...'.
               15  M--DISCONNECT                     PIC X(10) VALUE
              'Disconnect'.
               15  M--SHORTCUTS                      PIC X(16) VALUE
              'Create Shortcuts'.
               15  M--REFRESH                        PIC X(8) VALUE
              '&Refresh'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              '&Exit'.
               15  M--MENU-0008                      PIC X(5) VALUE
              '&Help'.
               15  M--MENU-CONTENTS                  PIC X(9) VALUE
              '&Contents'.
               15  M--MENU-INDEX                     PIC X(11) VALUE
              'Help &Index'.
               15  M--MENU-SEARCH                    PIC X(12) VALUE
              '&Search Help'.
               15  M--MENU-ABOUT                     PIC X(15) VALUE
              'About / Version'.
               15  C--CTL-0021                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(32) VALUE
              'About GUI Quorvel Network Client'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PCLMENU-TIMEOUT-TYPE                 PIC X VALUE '1'.
      *                         :  Turns off timeouts.
               88  PCLMENU-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PCLMENU-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PCLMENU-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PCLMENU-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PCLMENU-TIMEOUT-SECONDS              PIC 9(5) VALUE
                                              600.
      *                         :---------------------------------------

       01  PCLMENU-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFBD080000FA030000010002020000010000006703000089FC01' &
            X'000048010000AE0381AE03821201068218011AC232010000320100' &
            X'003801000080010000FE01000076020000760200007C020000C4'.
           05  FILLER                                PIC X(80) VALUE
            X'020000C40200000D0800000D0800001D0700000D0800000D080000' &
            X'1F080000BB082E850100000420038101038315001403810C038101' &
            X'0381430381430988C800080100004101148703000C000300022B'.
           05  FILLER                                PIC X(80) VALUE
            X'810103831A001B0383060021038305002603830E003403830A003E' &
            X'038310004E0383080056038305005B038305006003830900690383' &
            X'0B007403830C008003810F79818F038106798195038120498101'.
           05  FILLER                                PIC X(80) VALUE
            X'0787590200003200100381080381080381D003810C038480088150' &
            X'0A860100004100010787670300000100140381DE03810803811003' &
            X'810C0384800881500A8602000041000107878B02000032001103'.
           05  FILLER                                PIC X(80) VALUE
            X'81080381160381D003810C0384800881500D834100010787350300' &
            X'003200130381080381240381D003810C0384800881500D83410016' &
            X'07810103832800010381080381320381F003810D058201500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'41001607812903832800020381080381410381F003810D05820150' &
            X'0D8341001607815103832800030381080381500381F003810D0582' &
            X'01500D83410016078179038328000403810803815F0381F00381'.
           05  FILLER                                PIC X(80) VALUE
            X'0D058201500D834100160781A1038328000503810803816E0381F0' &
            X'03810D058201500D834100160781C9038328000603810803817D03' &
            X'81F003810D058201500D834100160781F1038328000703810803'.
           05  FILLER                                PIC X(80) VALUE
            X'818C0381F003810D058201500D8341001607871901000028000803' &
            X'810803819B0381F003810D058201500D8341001607874101000028' &
            X'00090381080381AA0381F003810D058201500D83410016078769'.
           05  FILLER                                PIC X(80) VALUE
            X'01000028000A0381080381B90381F003810D058201500D83410016' &
            X'07879101000028000B0381080381C80381F003810D058201500D83' &
            X'4100160787B901000028000C0381080381D70381F003810D0582'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D834100160787E101000028000D0381080381E60381F00381' &
            X'0D058201500D8341001607870902000028000E0381080381F50381' &
            X'F003810D058201500D8341001607873102000028000F03810803'.
           05  FILLER                                PIC X(80) VALUE
            X'8504010000F003810D058201500D834100010787BD020000780012' &
            X'038108038517010000F803810C0384800881500A86030000410008' &
            X'0F8301000803852B0100003403810E058201500F8338310E1182'.
           05  FILLER                                PIC X(80) VALUE
            X'30310481100D8330320411833032060D871301000030320A0D8715' &
            X'01000030310C0D871701000030310D118230310481100D8430323C' &
            X'23108430323D23108430323E23108330320B11813C038307001E'.
           05  FILLER                                PIC X(58) VALUE
            X'03830F001203840F00F2FF0682BC020685417269616C1F82F4FF06' &
            X'8490010002048857656264696E67731C82F9FF0682900106854172' &
            X'69616C21'.

      *                          : Unused but still required in call.  *
       01  PCLMENU-3.
           05  FILLER                         PIC X.


       01  PCLMENU-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  MENU-APPLICATION-1             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-2             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-3             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-4             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-5             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-6             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-7             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-8             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-9             PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-10            PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-11            PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-12            PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-13            PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-14            PIC X(40) VALUE SPACE.
           05  MENU-APPLICATION-15            PIC X(40) VALUE SPACE.
           05  MENU-TITLE-1                   PIC X(50) VALUE SPACE.
           05  MENU-TITLE-2                   PIC X(50) VALUE SPACE.
           05  MENU-CONTACT-LINE              PIC X(120) VALUE SPACE.
           05  MENU-FOR-LINE                  PIC X(50) VALUE SPACE.
           05  MENU-LINK-SYMBOL               PIC X(1) VALUE SPACE.
      *
