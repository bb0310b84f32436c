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
      *:-            Panel Name: QVEHLPGN    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3823           *
      *:-            RuntimeRev: 9           Fields...: 11             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEHLPGN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEHLPGN-1-HEADER.
             10  QVEHLPGN-CURRENT-PANELSET.
               15  QVEHLPGN-PANEL-NAME        PIC X(8) VALUE 'QVEHLPGN'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEHLPGN-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEHLPGN-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEHLPGN-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEHLPGN-EVENT-INACTIVATED            VALUE 8901.
               88  QVEHLPGN-EVENT-ACTIVATED              VALUE 8900.
               88  QVEHLPGN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEHLPGN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEHLPGN-BROWSE-SOURCE                VALUE 4.
               88  QVEHLPGN-BROWSE-HELP                  VALUE 5.
               88  QVEHLPGN-SELECT                       VALUE 1.
               88  QVEHLPGN-GENERATE                     VALUE 3.
               88  QVEHLPGN-EXIT                         VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEHLPGN-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEHLPGN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEHLPGN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEHLPGN-DO-CLOSE                     VALUE 2.
               88  QVEHLPGN-DO-MINIMIZE                  VALUE 3.
               88  QVEHLPGN-DO-MAXIMIZE                  VALUE 4.
               88  QVEHLPGN-DO-RESTORE                   VALUE 5.
               88  QVEHLPGN-DO-ACTIVATE                  VALUE 6.
               88  QVEHLPGN-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEHLPGN-ACTIVATED-PANELSET.
               15  QVEHLPGN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEHLPGN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEHLPGN-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEHLPGN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 11.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEHLPGN-ACTIVE-FIELD-DATA.
               15  QVEHLPGN-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEHLPGN-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEHLPGN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEHLPGN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEHLPGN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEHLPGN-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEHLPGN-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEHLPGN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEHLPGN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEHLPGN-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEHLPGN-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEHLPGN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEHLPGN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEHLPGN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEHLPGN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEHLPGN-SIZE-POSITION.
      *                         : In Pixels
               15  QVEHLPGN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEHLPGN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEHLPGN-WIDTH            PIC S9(9) COMP-5 VALUE 421.
               15  QVEHLPGN-HEIGHT           PIC S9(9) COMP-5 VALUE 331.

           05  QVEHLPGN-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEHLPGN-ATTRIBUTE-TABLE PIC X(55) VALUE LOW-VALUES.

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
      *                         :      QVEHLPGN-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEHLPGN-ATTRIBUTE-TABLE.
               15  HG-SOURCE-DIRECTORY-A.
                 20  HG-SOURCE-DIRECTORY-P            PIC X.
                 20  HG-SOURCE-DIRECTORY-C            PIC S9(4) COMP-5.
                 20  HG-SOURCE-DIRECTORY-O            PIC X.
                 20  HG-SOURCE-DIRECTORY-M            PIC X.
               15  HG-HELP-DIRECTORY-A.
                 20  HG-HELP-DIRECTORY-P              PIC X.
                 20  HG-HELP-DIRECTORY-C              PIC S9(4) COMP-5.
                 20  HG-HELP-DIRECTORY-O              PIC X.
                 20  HG-HELP-DIRECTORY-M              PIC X.
               15  HG-SELECT-ALL-A.
                 20  HG-SELECT-ALL-P                  PIC X.
                 20  HG-SELECT-ALL-C                  PIC S9(4) COMP-5.
                 20  HG-SELECT-ALL-O                  PIC X.
                 20  HG-SELECT-ALL-M                  PIC X.
               15  HG-SELECT-DIALOG-A.
                 20  HG-SELECT-DIALOG-P               PIC X.
                 20  HG-SELECT-DIALOG-C               PIC S9(4) COMP-5.
                 20  HG-SELECT-DIALOG-O               PIC X.
                 20  HG-SELECT-DIALOG-M               PIC X.
               15  HG-SELECT-INDEX-A.
                 20  HG-SELECT-INDEX-P                PIC X.
                 20  HG-SELECT-INDEX-C                PIC S9(4) COMP-5.
                 20  HG-SELECT-INDEX-O                PIC X.
                 20  HG-SELECT-INDEX-M                PIC X.
               15  HG-OUTPUT-PAGES-A.
                 20  HG-OUTPUT-PAGES-P                PIC X.
                 20  HG-OUTPUT-PAGES-C                PIC S9(4) COMP-5.
                 20  HG-OUTPUT-PAGES-O                PIC X.
                 20  HG-OUTPUT-PAGES-M                PIC X.
               15  HG-OUTPUT-HTMLHELP-A.
                 20  HG-OUTPUT-HTMLHELP-P             PIC X.
                 20  HG-OUTPUT-HTMLHELP-C             PIC S9(4) COMP-5.
                 20  HG-OUTPUT-HTMLHELP-O             PIC X.
                 20  HG-OUTPUT-HTMLHELP-M             PIC X.
               15  HG-START-NEW-A.
                 20  HG-START-NEW-P                   PIC X.
                 20  HG-START-NEW-C                   PIC S9(4) COMP-5.
                 20  HG-START-NEW-O                   PIC X.
                 20  HG-START-NEW-M                   PIC X.
               15  HG-UPDATE-A.
                 20  HG-UPDATE-P                      PIC X.
                 20  HG-UPDATE-C                      PIC S9(4) COMP-5.
                 20  HG-UPDATE-O                      PIC X.
                 20  HG-UPDATE-M                      PIC X.
               15  HG-HELP-TITLE-A.
                 20  HG-HELP-TITLE-P                  PIC X.
                 20  HG-HELP-TITLE-C                  PIC S9(4) COMP-5.
                 20  HG-HELP-TITLE-O                  PIC X.
                 20  HG-HELP-TITLE-M                  PIC X.
               15  HG-STYLE-SHEETS-A.
                 20  HG-STYLE-SHEETS-P                PIC X.
                 20  HG-STYLE-SHEETS-C                PIC S9(4) COMP-5.
                 20  HG-STYLE-SHEETS-O                PIC X.
                 20  HG-STYLE-SHEETS-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEHLPGN-ATTRIBUTE-TABLE.
               15  QVEHLPGN-ATTRIBUTE-BLOCK
                                       OCCURS 11 INDEXED QVEHLPGN-IDX.
                 20  QVEHLPGN-FIELD-PAINT             PIC X.
                 20  QVEHLPGN-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEHLPGN-FIELD-OPTION            PIC X.
                 20  QVEHLPGN-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  QVEHLPGN-MENU-SWITCHES VALUE SPACE.
               15  QVEHLPGN-DIS-SELECT                PIC X.
                 88  QVEHLPGN-SELECT-DISABLED         VALUE 'Y'.
                 88  QVEHLPGN-SELECT-ENABLED          VALUE ' '.
                 88  QVEHLPGN-SELECT-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  QVEHLPGN-DIS-GENERATE              PIC X.
                 88  QVEHLPGN-GENERATE-DISABLED       VALUE 'Y'.
                 88  QVEHLPGN-GENERATE-ENABLED        VALUE ' '.
                 88  QVEHLPGN-GENERATE-FOCUSED        VALUE 'F'.
               15  FILLER                             PIC X.
               15  QVEHLPGN-DIS-EXIT                  PIC X.
                 88  QVEHLPGN-EXIT-DISABLED           VALUE 'Y'.
                 88  QVEHLPGN-EXIT-ENABLED            VALUE ' '.
                 88  QVEHLPGN-EXIT-FOCUSED            VALUE 'F'.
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
             10  QVEHLPGN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Help File Generation'.
               15  M--BROWSE-SOURCE                  PIC X(9) VALUE
              'Browse...'.
               15  M--BROWSE-HELP                    PIC X(9) VALUE
              'Browse...'.
               15  M--SELECT                         PIC X(13) VALUE
              'Select Panels'.
               15  M--GENERATE                       PIC X(13) VALUE
              'Generate Help'.
               15  M--EXIT                           PIC X(4) VALUE
              'Exit'.
               15  C--CTL-0001                       PIC X(27) VALUE
              'Source Directory for Panels'.
               15  C--CTL-0003                       PIC X(9) VALUE
              'Browse...'.
               15  C--CTL-0004                       PIC X(31) VALUE
              'Target Directory for Help Files'.
               15  C--CTL-0006                       PIC X(9) VALUE
              'Browse...'.
               15  C--CTL-0007                       PIC X(49) VALUE
              'Title for Help Pages:  (e.g. Help for XYZ System)'.
               15  C--CTL-0009                       PIC X(16) VALUE
              'Selection Method'.
               15  C--HG-SELECT-ALL                  PIC X(34) VALUE
              'Select all Panels in the directory'.
               15  C--HG-SELECT-DIALOG               PIC X(36) VALUE
              'Select with Windows File-open Dialog'.
               15  C--HG-SELECT-INDEX                PIC X(37) VALUE
              'Select individually using Panel Index'.
               15  C--CTL-0013                       PIC X(18) VALUE
              'Help Output Format'.
               15  C--HG-OUTPUT-PAGES                PIC X(21) VALUE
              'Simple HTML WEB pages'.
               15  C--CTL-0015                       PIC X(222) VALUE
              'This option will generate a series of html pages, each' &
              ' hyperlinked to the index, with help for all fields on' &
              ' the panel. This type of help is suitable to be placed' &
              ' in a local or network directory or uploaded to a webs' &
              'erver.'.
               15  C--HG-OUTPUT-HTMLHELP             PIC X(23) VALUE
              'MS HtmlHelp Input Files'.
               15  C--CTL-0017                       PIC X(232) VALUE
              'This option will create input for  Micosoft  HTML Help' &
              ' Workshop.  After the input files are created Quorvel ' &
              'will launch HTMLHelp Workshop.  You need only click th' &
              'e "Meat Grinder" icon in HtmlHelp editor. NO OTHER cha' &
              'nges are needed.'.
               15  C--CTL-0018                       PIC X(18) VALUE
              'New Help or Update'.
               15  C--HG-START-NEW                   PIC X(24) VALUE
              'Start a Help Compilation'.
               15  C--HG-UPDATE                      PIC X(33) VALUE
              'Update Existing Help Compileation'.
               15  C--CTL-0021                       PIC X(254) VALUE
              'START will create a new help compilation database.  UP' &
              'DATE allows you to modify an existing database.  After' &
              ' your first panel selection this indicator will change' &
              ' from Start to Update so that you can make multiple se' &
              'lections without having to start over.'.
               15  C--CTL-0022                       PIC X(32) VALUE
              'Select Which Style Sheet to use:'.
               15  C--CTL-0024                       PIC X(116) VALUE
              'Cascadeing Style Sheets (CSS) are located in the Templ' &
              'ate directory.  You can add your own style sheets if y' &
              'ou wish.'.
               15  C--CTL-0026                       PIC X(13) VALUE
              'Select Panels'.
               15  C--CTL-0027                       PIC X(13) VALUE
              'Generate Help'.
               15  C--CTL-0028                       PIC X(4) VALUE
              'Exit'.
               15  H--HG-HELP-DIRECTORY              PIC X(112) VALUE
              'The normal place for help is in the HELP Subdirectory ' &
              'under the directory where your application EXE is loca' &
              'ted.'.
               15  H--HG-OUTPUT-PAGES                PIC X(69) VALUE
              'Pages suitable for publishing to a web server or local' &
              ' disk directory'.
               15  H--HG-OUTPUT-HTMLHELP             PIC X(45) VALUE
              'Produces input files for MS HtmlHelp Workshop'.
               15  H--HG-STYLE-SHEETS                PIC X(53) VALUE
              'Tip:  Try each of these to find the one you like best'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEHLPGN-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEHLPGN-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEHLPGN-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEHLPGN-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEHLPGN-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEHLPGN-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEHLPGN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFA6080000430400000200430700003801000031020000853D07' &
            X'0000EB0381AE0381AE0381E523C232010000320100003801000056' &
            X'010000FE0100004002000040020000400200005E0200005E0200'.
           05  FILLER                                PIC X(80) VALUE
            X'008E0800008E0800002A080000A4080000A4080000A4080000A408' &
            X'2E81010381FE03810103831C000B038105078132038132088908C8' &
            X'00A50100004B011681052F81010383140015038309001E038309'.
           05  FILLER                                PIC X(80) VALUE
            X'002703830D003403830D0041038304004503811B07816003830900' &
            X'6903811F07818803830900910381310781C203831000D203832200' &
            X'F403C324001801000025003D01000012004F0100001500640100'.
           05  FILLER                                PIC X(80) VALUE
            X'00DE0042020000170059020000E800410300001200530300001800' &
            X'6B03000021008C030000FE008A040000200785AA0400007407911E' &
            X'0500000D002B0500000D00380500000407853C05000070138BAC'.
           05  FILLER                                PIC X(80) VALUE
            X'0500004500F10500002D13851E060000351F810711810803810A03' &
            X'816E038108058201500F81010781010383FA000103817803810803' &
            X'81E603810C0384800081500D834100080F870100640100000703'.
           05  FILLER                                PIC X(80) VALUE
            X'813903810E058201500F810711810803811C03816E038108058201' &
            X'500F81010781FB0383FA000203817803811A0381E603810C038480' &
            X'0081500D834100080F870200640100001903813903810E058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F810711810803812E0381DC038108058201500F81010787FC01' &
            X'000032000A0381080381380381CC03810C0384800081500D834100' &
            X'0A11810803814A0381C80381360384070001500F81040787F501'.
           05  FILLER                                PIC X(80) VALUE
            X'00000100030381100381560381B803810A0384090003500D834100' &
            X'040787F60100000100040381100381630381B803810A0384090001' &
            X'500D834100040787F70100000100050381100381700381B80381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384090001500D8341000A1181080381860381C8038196038407' &
            X'0001500F81040787F80100000100060381100381920381B803810A' &
            X'0384090003500D8341000711811C03819E0381AC03812A058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F81040787F90100000100070381100381CE0381B803810A0384' &
            X'090001500D8341000711811C0381DA0381AC03813C058201500F81' &
            X'0A1181D803814A0381C50381700384070001500F81040787FA01'.
           05  FILLER                                PIC X(80) VALUE
            X'00000100080381E00381560381B403810A0384090003500D834100' &
            X'040787FB0100000100090381E00381630381B403810A0384090001' &
            X'500D834100071181E00381720381B6038144058201500F810711'.
           05  FILLER                                PIC X(80) VALUE
            X'81D80381C20381BE038108058201500F810507872E02000004000B' &
            X'0381D80381CC03816003814003840100A1500D8341000711853E01' &
            X'0000CC03815F038146058201500F811211810803892401000095'.
           05  FILLER                                PIC X(80) VALUE
            X'01000001058201500F81080F8303000803852E0100004603810E03' &
            X'84010001500F81080F8304005403852E0100004603810E05820150' &
            X'0F81080F8B0500570100002E0100004603810E058201500F8338'.
           05  FILLER                                PIC X(51) VALUE
            X'3104118338310511833831010D81E603833831030D81E803833831' &
            X'020D81EA07823801048302000C03850A001E004183000000'.


       01  QVEHLPGN-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : HG-STYLE-SHEETS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 HG-STYLE-SHEETS-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  HG-STYLE-SHEETS-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  HG-STYLE-SHEETS-SELS VALUE LOW-VALUES.
               15  HG-STYLE-SHEETS-SEL OCCURS 10 INDEXED
                                           HG-STYLE-SHEETS-SDX PIC X.
                 88 HG-STYLE-SHEETS-SELECTED VALUE 'S'.
                 88 HG-STYLE-SHEETS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  HG-STYLE-SHEETS-TBL.
               15  DAT--13-300 PIC X(300) VALUE LOW-VALUES.
             10  FILLER REDEFINES HG-STYLE-SHEETS-TBL.
               15  HG-STYLE-SHEETS-ITM OCCURS 10 INDEXED
                                          HG-STYLE-SHEETS-IDX.
                 20  HG-STYLE-SHEETS-VAL          PIC X(30).


       01  QVEHLPGN-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  HG-SOURCE-DIRECTORY            PIC X(250) VALUE SPACE.
           05  HG-HELP-DIRECTORY              PIC X(250) VALUE SPACE.

           05  HG-SELECT-ALL                  PIC 9 VALUE 0.
               88 HG-SELECT-ALL-ON  VALUE 1.
               88 HG-SELECT-ALL-OFF VALUE 0.

           05  HG-SELECT-DIALOG               PIC 9 VALUE 0.
               88 HG-SELECT-DIALOG-ON  VALUE 1.
               88 HG-SELECT-DIALOG-OFF VALUE 0.

           05  HG-SELECT-INDEX                PIC 9 VALUE 0.
               88 HG-SELECT-INDEX-ON  VALUE 1.
               88 HG-SELECT-INDEX-OFF VALUE 0.

           05  HG-OUTPUT-PAGES                PIC 9 VALUE 0.
               88 HG-OUTPUT-PAGES-ON  VALUE 1.
               88 HG-OUTPUT-PAGES-OFF VALUE 0.

           05  HG-OUTPUT-HTMLHELP             PIC 9 VALUE 0.
               88 HG-OUTPUT-HTMLHELP-ON  VALUE 1.
               88 HG-OUTPUT-HTMLHELP-OFF VALUE 0.

           05  HG-START-NEW                   PIC 9 VALUE 0.
               88 HG-START-NEW-ON  VALUE 1.
               88 HG-START-NEW-OFF VALUE 0.

           05  HG-UPDATE                      PIC 9 VALUE 0.
               88 HG-UPDATE-ON  VALUE 1.
               88 HG-UPDATE-OFF VALUE 0.
           05  HG-HELP-TITLE                  PIC X(50) VALUE SPACE.
           05  HG-STYLE-SHEETS                PIC 9(4) VALUE ZERO.
             88  HG-STYLE-SHEETS-NONE-SELECTED   VALUE ZERO.
      *
