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
      *:-            Panel Name: PQVCTL22    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2787           *
      *:-            RuntimeRev: 9           Fields...: 21             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL22-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL22-1-HEADER.
             10  PQVCTL22-CURRENT-PANELSET.
               15  PQVCTL22-PANEL-NAME        PIC X(8) VALUE 'PQVCTL22'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL22-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL22-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL22-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL22-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL22-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL22-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL22-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL22-FIELD-PROPERTIES             VALUE 23.
               88  PQVCTL22-TIPS                         VALUE 7.
               88  PQVCTL22-OK                           VALUE 21.
               88  PQVCTL22-CANCEL                       VALUE 22.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVCTL22-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL22-MULTILINE-H              VALUE 1021.
               88 CTL22-CUSTOM-H                 VALUE 1010.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL22-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL22-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL22-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL22-DO-CLOSE                     VALUE 2.
               88  PQVCTL22-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL22-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL22-DO-RESTORE                   VALUE 5.
               88  PQVCTL22-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL22-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL22-ACTIVATED-PANELSET.
               15  PQVCTL22-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL22-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL22-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL22-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 21.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL22-ACTIVE-FIELD-DATA.
               15  PQVCTL22-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL22-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL22-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL22-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL22-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL22-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL22-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL22-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL22-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL22-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL22-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL22-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL22-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL22-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL22-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL22-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL22-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL22-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL22-WIDTH            PIC S9(9) COMP-5 VALUE 249.
               15  PQVCTL22-HEIGHT           PIC S9(9) COMP-5 VALUE 290.

           05  PQVCTL22-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL22-ATTRIBUTE-TABLE PIC X(105) VALUE LOW-VALUES.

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
      *                         :      PQVCTL22-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL22-ATTRIBUTE-TABLE.
               15  CTL22-FLUSH-A.
                 20  CTL22-FLUSH-P                    PIC X.
                 20  CTL22-FLUSH-C                    PIC S9(4) COMP-5.
                 20  CTL22-FLUSH-O                    PIC X.
                 20  CTL22-FLUSH-M                    PIC X.
               15  CTL22-BORDER-A.
                 20  CTL22-BORDER-P                   PIC X.
                 20  CTL22-BORDER-C                   PIC S9(4) COMP-5.
                 20  CTL22-BORDER-O                   PIC X.
                 20  CTL22-BORDER-M                   PIC X.
               15  CTL22-FLAT-A.
                 20  CTL22-FLAT-P                     PIC X.
                 20  CTL22-FLAT-C                     PIC S9(4) COMP-5.
                 20  CTL22-FLAT-O                     PIC X.
                 20  CTL22-FLAT-M                     PIC X.
               15  CTL22-FIELD-NAME-A.
                 20  CTL22-FIELD-NAME-P               PIC X.
                 20  CTL22-FIELD-NAME-C               PIC S9(4) COMP-5.
                 20  CTL22-FIELD-NAME-O               PIC X.
                 20  CTL22-FIELD-NAME-M               PIC X.
               15  CTL22-TAB-STOP-A.
                 20  CTL22-TAB-STOP-P                 PIC X.
                 20  CTL22-TAB-STOP-C                 PIC S9(4) COMP-5.
                 20  CTL22-TAB-STOP-O                 PIC X.
                 20  CTL22-TAB-STOP-M                 PIC X.
               15  CTL22-CUSTOM-VALUE-A.
                 20  CTL22-CUSTOM-VALUE-P             PIC X.
                 20  CTL22-CUSTOM-VALUE-C             PIC S9(4) COMP-5.
                 20  CTL22-CUSTOM-VALUE-O             PIC X.
                 20  CTL22-CUSTOM-VALUE-M             PIC X.
               15  CTL22-LOW-VALUE-A.
                 20  CTL22-LOW-VALUE-P                PIC X.
                 20  CTL22-LOW-VALUE-C                PIC S9(4) COMP-5.
                 20  CTL22-LOW-VALUE-O                PIC X.
                 20  CTL22-LOW-VALUE-M                PIC X.
               15  CTL22-SPACE-A.
                 20  CTL22-SPACE-P                    PIC X.
                 20  CTL22-SPACE-C                    PIC S9(4) COMP-5.
                 20  CTL22-SPACE-O                    PIC X.
                 20  CTL22-SPACE-M                    PIC X.
               15  CTL22-ZERO-A.
                 20  CTL22-ZERO-P                     PIC X.
                 20  CTL22-ZERO-C                     PIC S9(4) COMP-5.
                 20  CTL22-ZERO-O                     PIC X.
                 20  CTL22-ZERO-M                     PIC X.
               15  CTL22-CUSTOM-A.
                 20  CTL22-CUSTOM-P                   PIC X.
                 20  CTL22-CUSTOM-C                   PIC S9(4) COMP-5.
                 20  CTL22-CUSTOM-O                   PIC X.
                 20  CTL22-CUSTOM-M                   PIC X.
               15  CTL22-CHARACTER-KEY-A.
                 20  CTL22-CHARACTER-KEY-P            PIC X.
                 20  CTL22-CHARACTER-KEY-C            PIC S9(4) COMP-5.
                 20  CTL22-CHARACTER-KEY-O            PIC X.
                 20  CTL22-CHARACTER-KEY-M            PIC X.
               15  CTL22-PICTURE-A.
                 20  CTL22-PICTURE-P                  PIC X.
                 20  CTL22-PICTURE-C                  PIC S9(4) COMP-5.
                 20  CTL22-PICTURE-O                  PIC X.
                 20  CTL22-PICTURE-M                  PIC X.
               15  CTL22-TOP-A.
                 20  CTL22-TOP-P                      PIC X.
                 20  CTL22-TOP-C                      PIC S9(4) COMP-5.
                 20  CTL22-TOP-O                      PIC X.
                 20  CTL22-TOP-M                      PIC X.
               15  CTL22-MIDDLE-A.
                 20  CTL22-MIDDLE-P                   PIC X.
                 20  CTL22-MIDDLE-C                   PIC S9(4) COMP-5.
                 20  CTL22-MIDDLE-O                   PIC X.
                 20  CTL22-MIDDLE-M                   PIC X.
               15  CTL22-BOTTOM-A.
                 20  CTL22-BOTTOM-P                   PIC X.
                 20  CTL22-BOTTOM-C                   PIC S9(4) COMP-5.
                 20  CTL22-BOTTOM-O                   PIC X.
                 20  CTL22-BOTTOM-M                   PIC X.
               15  CTL22-LEFT-A.
                 20  CTL22-LEFT-P                     PIC X.
                 20  CTL22-LEFT-C                     PIC S9(4) COMP-5.
                 20  CTL22-LEFT-O                     PIC X.
                 20  CTL22-LEFT-M                     PIC X.
               15  CTL22-CENTER-A.
                 20  CTL22-CENTER-P                   PIC X.
                 20  CTL22-CENTER-C                   PIC S9(4) COMP-5.
                 20  CTL22-CENTER-O                   PIC X.
                 20  CTL22-CENTER-M                   PIC X.
               15  CTL22-RIGHT-A.
                 20  CTL22-RIGHT-P                    PIC X.
                 20  CTL22-RIGHT-C                    PIC S9(4) COMP-5.
                 20  CTL22-RIGHT-O                    PIC X.
                 20  CTL22-RIGHT-M                    PIC X.
               15  CTL22-INVISIBLE-A.
                 20  CTL22-INVISIBLE-P                PIC X.
                 20  CTL22-INVISIBLE-C                PIC S9(4) COMP-5.
                 20  CTL22-INVISIBLE-O                PIC X.
                 20  CTL22-INVISIBLE-M                PIC X.
               15  CTL22-LEAVING-A.
                 20  CTL22-LEAVING-P                  PIC X.
                 20  CTL22-LEAVING-C                  PIC S9(4) COMP-5.
                 20  CTL22-LEAVING-O                  PIC X.
                 20  CTL22-LEAVING-M                  PIC X.
               15  CTL22-MULTILINE-A.
                 20  CTL22-MULTILINE-P                PIC X.
                 20  CTL22-MULTILINE-C                PIC S9(4) COMP-5.
                 20  CTL22-MULTILINE-O                PIC X.
                 20  CTL22-MULTILINE-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL22-ATTRIBUTE-TABLE.
               15  PQVCTL22-ATTRIBUTE-BLOCK
                                       OCCURS 21 INDEXED PQVCTL22-IDX.
                 20  PQVCTL22-FIELD-PAINT             PIC X.
                 20  PQVCTL22-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTL22-FIELD-OPTION            PIC X.
                 20  PQVCTL22-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVCTL22-MENU-SWITCHES VALUE SPACE.
               15  PQVCTL22-DIS-TIPS                  PIC X.
                 88  PQVCTL22-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVCTL22-TIPS-ENABLED            VALUE ' '.
                 88  PQVCTL22-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVCTL22-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(25) VALUE
              'Selector Field Properties'.
               15  M--FIELD-PROPERTIES               PIC X(19) VALUE
              'Field properties...'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(21) VALUE
              'Selector presentation'.
               15  C--CTL-0002                       PIC X(62) VALUE
              'Appearance: If none checked, Selector appears as a pus' &
              'hbutton.'.
               15  C--CTL22-BORDER                   PIC X(12) VALUE
              'Has a border'.
               15  C--CTL-0005                       PIC X(16) VALUE
              'Flush appearance'.
               15  C--CTL22-FLAT                     PIC X(4) VALUE
              'Flat'.
               15  C--CTL22-MULTILINE                PIC X(14) VALUE
              'Multiline text'.
               15  C--CTL-0008                       PIC X(27) VALUE
              'Position label horizontally'.
               15  C--CTL22-LEFT                     PIC X(12) VALUE
              'Left justify'.
               15  C--CTL22-CENTER                   PIC X(6) VALUE
              'Center'.
               15  C--CTL22-RIGHT                    PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0012                       PIC X(25) VALUE
              'Position label vertically'.
               15  C--CTL22-TOP                      PIC X(3) VALUE
              'Top'.
               15  C--CTL22-MIDDLE                   PIC X(17) VALUE
              'Vertically center'.
               15  C--CTL22-BOTTOM                   PIC X(6) VALUE
              'Bottom'.
               15  C--CTL-0016                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0017                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0019                       PIC X(7) VALUE
              'PICTURE'.
               15  C--CTL-0021                       PIC X(19) VALUE
              'Field properties...'.
               15  C--CTL-0022                       PIC X(12) VALUE
              'VALUE clause'.
               15  C--CTL22-LOW-VALUE                PIC X(9) VALUE
              'LOW-VALUE'.
               15  C--CTL22-SPACE                    PIC X(5) VALUE
              'SPACE'.
               15  C--CTL22-ZERO                     PIC X(4) VALUE
              'ZERO'.
               15  C--CTL22-CUSTOM                   PIC X(7) VALUE
              'Custom:'.
               15  C--CTL-0028                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL22-TAB-STOP                 PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL22-INVISIBLE                PIC X(18) VALUE
              'Invisible if empty'.
               15  C--CTL22-CHARACTER-KEY            PIC X(40) VALUE
              'Return when user presses a character key'.
               15  C--CTL22-LEAVING                  PIC X(42) VALUE
              'Return when leaving selector (loses focus)'.
               15  C--CTL-0033                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0034                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0035                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL22-CHARACTER-KEY            PIC X(62) VALUE
              'Used Mostly for Legacy code conversion. QUORVEL type R' &
              ' fields.'.
               15  H--CTL22-INVISIBLE                PIC X(94) VALUE
              'If content not > space at runtime field (button) will ' &
              'not be available. Good for Menu buttons.'.
               15  H--CTL22-MULTILINE                PIC X(68) VALUE
              "You must load multiline fields at runtime with x'0a0d'" &
              " as linebreaks".
               15  T--FIELD-PROPERTIES               PIC X(45) VALUE
              'Click here to define the field specifications'.
               15  T--TIPS                           PIC X(58) VALUE
              'Edit the Status Bar Prompt / Tool Tip help for this fi' &
              'eld.'.
               15  T--OK                             PIC X(20) VALUE
              'Commits your changes'.
               15  T--CANCEL                         PIC X(26) VALUE
              'Cancels Control Definition'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTL22-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL22-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL22-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL22-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL22-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL22-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL22-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF490A0000570500000200A904000001000000E200000089A304' &
            X'000019010000AE0381AE0382170122C23201000032010000380100' &
            X'005001000022020000A0020000A0020000A0020000B8020000B8'.
           05  FILLER                                PIC X(80) VALUE
            X'020000470A0000470A0000F7090000470A0000470A0000470A0000' &
            X'470A2E810103815E03810103832300150381040781410381410884' &
            X'08C800F9038222011681042F8101038319001A038313002D0383'.
           05  FILLER                                PIC X(80) VALUE
            X'02002F03830200310383060037038315004C03833E008A03810C07' &
            X'819603831000A603830400AA03830E00B803831B00D303830C00DF' &
            X'03830600E503830D00F2039F19000B01000003000E0100001100'.
           05  FILLER                                PIC X(80) VALUE
            X'1F01000006002501000016003B0100001007854B0100000707A352' &
            X'0100001300650100000C007101000009007A01000005007F010000' &
            X'0400830100000707AF8A01000010009A0100000E00A801000012'.
           05  FILLER                                PIC X(80) VALUE
            X'00BA0100002800E20100002A000C02000002000E02000002001002' &
            X'0000063D85160200003E2B85540200005E079FB20200004400F602' &
            X'00002D00230300003A005D0300001400710300001A000A118104'.
           05  FILLER                                PIC X(80) VALUE
            X'0381040381F103816C0384070001500F810A11810803810E0381E9' &
            X'0381260384070001500F8102078102038301000203810C03811803' &
            X'816403810A0384030001500D8341000207810103830100010381'.
           05  FILLER                                PIC X(80) VALUE
            X'7C03811803810A03810A0384030001500D83410007118188038118' &
            X'03814603810A058281500F8102078103038301000303810C038126' &
            X'03816403810A0384030001500D834100020781E2038301001503'.
           05  FILLER                                PIC X(80) VALUE
            X'817C03812603816403810A0384030001500B85800041000A118108' &
            X'0381380381720381320384070001500F81040781DD038301001003' &
            X'810C03814203816403810A0384090003500D834100040781DE03'.
           05  FILLER                                PIC X(80) VALUE
            X'8301001103810C03814E03816403810A0384090001500D83410004' &
            X'0781DF038301001203810C03815A03816403810A0384090001500D' &
            X'8341000A11817F0381380381720381320384070001500F810407'.
           05  FILLER                                PIC X(80) VALUE
            X'81DA038301000D03818303814203816403810A0384090003500D83' &
            X'4100040781DB038301000E03818303814E03816403810A03840900' &
            X'01500D834100040781DC038301000F03818303815A0381640381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384090001500D8341000A1181040381740381F1038164038407' &
            X'0001500F810711810A03818203813C038108058201500F81010781' &
            X'0403831E00040381480381800381A603810C0384800081500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'41000711810A038192038128038108058201500F81010781C80383' &
            X'12000C03814803819003815003810C0384800880500D834100080F' &
            X'830100A003818F03814E03810E058201500F810A1181080381A0'.
           05  FILLER                                PIC X(80) VALUE
            X'0381E90381340384070001500F81040781C3038301000703810C03' &
            X'81AC03813803810A0384090003500D834100040781C40383010008' &
            X'0381480381AC03813203810A0384090001500D834100040781C5'.
           05  FILLER                                PIC X(80) VALUE
            X'038301000903817E0381AC03813203810A0384090001500D834100' &
            X'040781C6038301000A03810C0381BC03812803810A038409000150' &
            X'0B8540004100010781230383A000060381360381BA0381B80381'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384800081500D8341000A1181040381DC0381F1038130038407' &
            X'0001500F8102078122038301000503810A0381E603816E03810A03' &
            X'84030001500D834100020781E0038301001303817C0381E60381'.
           05  FILLER                                PIC X(80) VALUE
            X'7403810A0384030001500D834100020781C7038301000B03810A03' &
            X'81F20381E603810A0384030001500D834100020781E10383010014' &
            X'03810A0381FE0381E603810A0384030001500D834100080F8302'.
           05  FILLER                                PIC X(80) VALUE
            X'00040385100100001E03810E058201500F81080F83030085038510' &
            X'0100003603810E0384010001500F81080F830400BF038510010000' &
            X'3603810E058201500F8338311711833831070D87180100003831'.
           05  FILLER                                PIC X(7) VALUE
            X'15118338311613'.

      *                          : Unused but still required in call.  *
       01  PQVCTL22-3.
           05  FILLER                         PIC X.


       01  PQVCTL22-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL22-FLUSH                    PIC 9 VALUE 0.
               88 CTL22-FLUSH-ON  VALUE 1.
               88 CTL22-FLUSH-OFF VALUE 0.

           05  CTL22-BORDER                   PIC 9 VALUE 0.
               88 CTL22-BORDER-ON  VALUE 1.
               88 CTL22-BORDER-OFF VALUE 0.

           05  CTL22-FLAT                     PIC 9 VALUE 0.
               88 CTL22-FLAT-ON  VALUE 1.
               88 CTL22-FLAT-OFF VALUE 0.
           05  CTL22-FIELD-NAME               PIC X(30) VALUE SPACE.

           05  CTL22-TAB-STOP                 PIC 9 VALUE 0.
               88 CTL22-TAB-STOP-ON  VALUE 1.
               88 CTL22-TAB-STOP-OFF VALUE 0.
           05  CTL22-CUSTOM-VALUE             PIC X(160) VALUE SPACE.

           05  CTL22-LOW-VALUE                PIC 9 VALUE 0.
               88 CTL22-LOW-VALUE-ON  VALUE 1.
               88 CTL22-LOW-VALUE-OFF VALUE 0.

           05  CTL22-SPACE                    PIC 9 VALUE 0.
               88 CTL22-SPACE-ON  VALUE 1.
               88 CTL22-SPACE-OFF VALUE 0.

           05  CTL22-ZERO                     PIC 9 VALUE 0.
               88 CTL22-ZERO-ON  VALUE 1.
               88 CTL22-ZERO-OFF VALUE 0.

           05  CTL22-CUSTOM                   PIC 9 VALUE 0.
               88 CTL22-CUSTOM-ON  VALUE 1.
               88 CTL22-CUSTOM-OFF VALUE 0.

           05  CTL22-CHARACTER-KEY            PIC 9 VALUE 0.
               88 CTL22-CHARACTER-KEY-ON  VALUE 1.
               88 CTL22-CHARACTER-KEY-OFF VALUE 0.
           05  CTL22-PICTURE                  PIC X(18) VALUE SPACE.

           05  CTL22-TOP                      PIC 9 VALUE 0.
               88 CTL22-TOP-ON  VALUE 1.
               88 CTL22-TOP-OFF VALUE 0.

           05  CTL22-MIDDLE                   PIC 9 VALUE 0.
               88 CTL22-MIDDLE-ON  VALUE 1.
               88 CTL22-MIDDLE-OFF VALUE 0.

           05  CTL22-BOTTOM                   PIC 9 VALUE 0.
               88 CTL22-BOTTOM-ON  VALUE 1.
               88 CTL22-BOTTOM-OFF VALUE 0.

           05  CTL22-LEFT                     PIC 9 VALUE 0.
               88 CTL22-LEFT-ON  VALUE 1.
               88 CTL22-LEFT-OFF VALUE 0.

           05  CTL22-CENTER                   PIC 9 VALUE 0.
               88 CTL22-CENTER-ON  VALUE 1.
               88 CTL22-CENTER-OFF VALUE 0.

           05  CTL22-RIGHT                    PIC 9 VALUE 0.
               88 CTL22-RIGHT-ON  VALUE 1.
               88 CTL22-RIGHT-OFF VALUE 0.

           05  CTL22-INVISIBLE                PIC 9 VALUE 0.
               88 CTL22-INVISIBLE-ON  VALUE 1.
               88 CTL22-INVISIBLE-OFF VALUE 0.

           05  CTL22-LEAVING                  PIC 9 VALUE 0.
               88 CTL22-LEAVING-ON  VALUE 1.
               88 CTL22-LEAVING-OFF VALUE 0.

           05  CTL22-MULTILINE                PIC 9 VALUE 0.
               88 CTL22-MULTILINE-ON  VALUE 1.
               88 CTL22-MULTILINE-OFF VALUE 0.
      *
