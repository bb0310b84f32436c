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
      *:-            Panel Name: GENCTL1     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3131           *
      *:-            RuntimeRev: 9           Fields...: 13             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  GENCTL1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  GENCTL1-1-HEADER.
             10  GENCTL1-CURRENT-PANELSET.
               15  GENCTL1-PANEL-NAME        PIC X(8) VALUE 'GENCTL1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  GENCTL1-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  GENCTL1-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  GENCTL1-EVENT-AUTO-RETURN            VALUE 0.
               88  GENCTL1-EVENT-INACTIVATED            VALUE 8901.
               88  GENCTL1-EVENT-ACTIVATED              VALUE 8900.
               88  GENCTL1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  GENCTL1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  GENCTL1-EVENT-MB-ABORT               VALUE 8050.
               88  GENCTL1-EVENT-MB-CANCEL              VALUE 8051.
               88  GENCTL1-EVENT-MB-CONTINUE            VALUE 8052.
               88  GENCTL1-EVENT-MB-IGNORE              VALUE 8053.
               88  GENCTL1-EVENT-MB-NO                  VALUE 8054.
               88  GENCTL1-EVENT-MB-OK                  VALUE 8055.
               88  GENCTL1-EVENT-MB-RETRY               VALUE 8056.
               88  GENCTL1-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  GENCTL1-EVENT-MB-YES                 VALUE 8058.
               88  GENCTL1-EDIT-TEMPLATE                VALUE 3.
               88  GENCTL1-BROWSE                       VALUE 4.
               88  GENCTL1-GENERATE                     VALUE 2.
               88  GENCTL1-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  GENCTL1-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  GENCTL1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  GENCTL1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  GENCTL1-DO-CLOSE                     VALUE 2.
               88  GENCTL1-DO-MINIMIZE                  VALUE 3.
               88  GENCTL1-DO-MAXIMIZE                  VALUE 4.
               88  GENCTL1-DO-RESTORE                   VALUE 5.
               88  GENCTL1-DO-ACTIVATE                  VALUE 6.
               88  GENCTL1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  GENCTL1-ACTIVATED-PANELSET.
               15  GENCTL1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  GENCTL1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  GENCTL1-HWND                PIC X(4) VALUE LOW-VALUES.
             10  GENCTL1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 13.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  GENCTL1-ACTIVE-FIELD-DATA.
               15  GENCTL1-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  GENCTL1-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  GENCTL1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  GENCTL1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  GENCTL1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  GENCTL1-MESSAGE-BAR-BEEP             VALUE 1.
               88  GENCTL1-MESSAGE-BEEP-RED             VALUE 41.
               88  GENCTL1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  GENCTL1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  GENCTL1-MESSAGE-BAR-SILENT           VALUE 2.
               88  GENCTL1-MESSAGE-SILENT-RED           VALUE 51.
               88  GENCTL1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  GENCTL1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  GENCTL1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  GENCTL1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  GENCTL1-MESSAGE-DESTINATION.
               15  GENCTL1-MSGBOX-ICON      PIC 9.
                 88  GENCTL1-MB-INFO-ICON               VALUE 0.
                 88  GENCTL1-MB-EXCLAIM-ICON            VALUE 1.
                 88  GENCTL1-MB-QUESTION-ICON           VALUE 2.
                 88  GENCTL1-MB-STOP-ICON               VALUE 3.
               15  GENCTL1-MSGBOX-BUTTONS   PIC 9.
                 88  GENCTL1-MB-BTN-OK                  VALUE 0.
                 88  GENCTL1-MB-BTN-OKCANCEL            VALUE 2.
                 88  GENCTL1-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  GENCTL1-MB-BTN-YESNO               VALUE 4.
                 88  GENCTL1-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  GENCTL1-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  GENCTL1-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  GENCTL1-SIZE-POSITION.
      *                         : In Pixels
               15  GENCTL1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  GENCTL1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  GENCTL1-WIDTH            PIC S9(9) COMP-5 VALUE 300.
               15  GENCTL1-HEIGHT           PIC S9(9) COMP-5 VALUE 286.

           05  GENCTL1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  GENCTL1-ATTRIBUTE-TABLE PIC X(65) VALUE LOW-VALUES.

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
      *                         :      GENCTL1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES GENCTL1-ATTRIBUTE-TABLE.
               15  GEN-MAIN-ALL-A.
                 20  GEN-MAIN-ALL-P                   PIC X.
                 20  GEN-MAIN-ALL-C                   PIC S9(4) COMP-5.
                 20  GEN-MAIN-ALL-O                   PIC X.
                 20  GEN-MAIN-ALL-M                   PIC X.
               15  GEN-MAIN-EACH-A.
                 20  GEN-MAIN-EACH-P                  PIC X.
                 20  GEN-MAIN-EACH-C                  PIC S9(4) COMP-5.
                 20  GEN-MAIN-EACH-O                  PIC X.
                 20  GEN-MAIN-EACH-M                  PIC X.
               15  GEN-MODULE-ALL-A.
                 20  GEN-MODULE-ALL-P                 PIC X.
                 20  GEN-MODULE-ALL-C                 PIC S9(4) COMP-5.
                 20  GEN-MODULE-ALL-O                 PIC X.
                 20  GEN-MODULE-ALL-M                 PIC X.
               15  GEN-MODULE-EACH-A.
                 20  GEN-MODULE-EACH-P                PIC X.
                 20  GEN-MODULE-EACH-C                PIC S9(4) COMP-5.
                 20  GEN-MODULE-EACH-O                PIC X.
                 20  GEN-MODULE-EACH-M                PIC X.
               15  GEN-SECTION-ALL-A.
                 20  GEN-SECTION-ALL-P                PIC X.
                 20  GEN-SECTION-ALL-C                PIC S9(4) COMP-5.
                 20  GEN-SECTION-ALL-O                PIC X.
                 20  GEN-SECTION-ALL-M                PIC X.
               15  GEN-SECTION-EACH-A.
                 20  GEN-SECTION-EACH-P               PIC X.
                 20  GEN-SECTION-EACH-C               PIC S9(4) COMP-5.
                 20  GEN-SECTION-EACH-O               PIC X.
                 20  GEN-SECTION-EACH-M               PIC X.
               15  GEN-TEMPLATE-A.
                 20  GEN-TEMPLATE-P                   PIC X.
                 20  GEN-TEMPLATE-C                   PIC S9(4) COMP-5.
                 20  GEN-TEMPLATE-O                   PIC X.
                 20  GEN-TEMPLATE-M                   PIC X.
               15  GEN-PREFIX-A.
                 20  GEN-PREFIX-P                     PIC X.
                 20  GEN-PREFIX-C                     PIC S9(4) COMP-5.
                 20  GEN-PREFIX-O                     PIC X.
                 20  GEN-PREFIX-M                     PIC X.
               15  GEN-EXTENSION-A.
                 20  GEN-EXTENSION-P                  PIC X.
                 20  GEN-EXTENSION-C                  PIC S9(4) COMP-5.
                 20  GEN-EXTENSION-O                  PIC X.
                 20  GEN-EXTENSION-M                  PIC X.
               15  GEN-FORMAT-80-A.
                 20  GEN-FORMAT-80-P                  PIC X.
                 20  GEN-FORMAT-80-C                  PIC S9(4) COMP-5.
                 20  GEN-FORMAT-80-O                  PIC X.
                 20  GEN-FORMAT-80-M                  PIC X.
               15  GEN-FORMAT-74-A.
                 20  GEN-FORMAT-74-P                  PIC X.
                 20  GEN-FORMAT-74-C                  PIC S9(4) COMP-5.
                 20  GEN-FORMAT-74-O                  PIC X.
                 20  GEN-FORMAT-74-M                  PIC X.
               15  GEN-DIRECTORY-A.
                 20  GEN-DIRECTORY-P                  PIC X.
                 20  GEN-DIRECTORY-C                  PIC S9(4) COMP-5.
                 20  GEN-DIRECTORY-O                  PIC X.
                 20  GEN-DIRECTORY-M                  PIC X.
               15  GEN-PROGRESS-A.
                 20  GEN-PROGRESS-P                   PIC X.
                 20  GEN-PROGRESS-C                   PIC S9(4) COMP-5.
                 20  GEN-PROGRESS-O                   PIC X.
                 20  GEN-PROGRESS-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES GENCTL1-ATTRIBUTE-TABLE.
               15  GENCTL1-ATTRIBUTE-BLOCK
                                       OCCURS 13 INDEXED GENCTL1-IDX.
                 20  GENCTL1-FIELD-PAINT              PIC X.
                 20  GENCTL1-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  GENCTL1-FIELD-OPTION             PIC X.
                 20  GENCTL1-FIELD-MISC               PIC X.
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
             10  GENCTL1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Generate Program Shells'.
               15  M--EDIT-TEMPLATE                  PIC X(25) VALUE
              'Edit selected template...'.
               15  M--BROWSE                         PIC X(9) VALUE
              'Browse...'.
               15  M--GENERATE                       PIC X(8) VALUE
              'Generate'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(67) VALUE
              '1.  Open all of the panels for which you want to gener' &
              'ate programs.'.
               15  C--CTL-0002                       PIC X(46) VALUE
              '2.  Select the type of program(s) to generate.'.
               15  C--CTL-0003                       PIC X(44) VALUE
              '3.  Specify the options, and press Generate.'.
               15  C--CTL-0004                       PIC X(15) VALUE
              'Type of program'.
               15  C--GEN-MAIN-ALL                   PIC X(38) VALUE
              'One Main program containing ALL panels'.
               15  C--GEN-MAIN-EACH                  PIC X(50) VALUE
              'One Main program for EACH panel (good for testing)'.
               15  C--GEN-MODULE-ALL                 PIC X(36) VALUE
              'One Subroutine containing ALL panels'.
               15  C--GEN-MODULE-EACH                PIC X(60) VALUE
              'One Subroutine for EACH panel (recommended for applica' &
              'tions)'.
               15  C--GEN-SECTION-ALL                PIC X(39) VALUE
              'One COBOL SECTION containing ALL panels'.
               15  C--GEN-SECTION-EACH               PIC X(32) VALUE
              'One COBOL Section for EACH panel'.
               15  C--CTL-0011                       PIC X(26) VALUE
              'Output file specifications'.
               15  C--CTL-0012                       PIC X(15) VALUE
              'Template to use'.
               15  C--CTL-0014                       PIC X(25) VALUE
              'Edit selected template...'.
               15  C--CTL-0015                       PIC X(25) VALUE
              'Prefix of output filename'.
               15  C--CTL-0017                       PIC X(14) VALUE
              'File extension'.
               15  C--GEN-FORMAT-80                  PIC X(28) VALUE
              'COBOL format 1-80 (standard)'.
               15  C--GEN-FORMAT-74                  PIC X(17) VALUE
              'COBOL format 1-74'.
               15  C--CTL-0021                       PIC X(32) VALUE
              'Place programs in this directory'.
               15  C--CTL-0023                       PIC X(9) VALUE
              'Browse...'.
               15  C--CTL-0025                       PIC X(8) VALUE
              'Generate'.
               15  C--CTL-0026                       PIC X(6) VALUE
              'Cancel'.
               15  H--GEN-MAIN-ALL                   PIC X(79) VALUE
              'This will generate a stand alone subroutine that will ' &
              'manage all of the panels.'.
               15  H--GEN-MAIN-EACH                  PIC X(27) VALUE
              'Probably NOT what you want.'.
               15  H--GEN-MODULE-ALL                 PIC X(79) VALUE
              'This will generate a stand alone subroutine that will ' &
              'manage all of the panels.'.
               15  H--GEN-MODULE-EACH                PIC X(84) VALUE
              'This will generate multiple files, one for each panel,' &
              ' each a stand alone subroutine'.
               15  H--GEN-SECTION-ALL                PIC X(77) VALUE
              'This will generate a COBOL SECTION that you may copy i' &
              'nto an existing program'.
               15  H--GEN-SECTION-EACH               PIC X(91) VALUE
              'This will generate multiple files, each a seperate COB' &
              'OL Paragraph to handle a single panel'.
               15  H--GEN-TEMPLATE                   PIC X(82) VALUE
              'Select the templates from which the new programs (or s' &
              'ections) will be patterened.'.
               15  H--GEN-PREFIX                     PIC X(73) VALUE
              'Output files will be created using this name and uniqu' &
              'e numerical suffix.'.
               15  E--EXTRA-STRING-001               PIC X(23) VALUE
              'Generate Program Shells'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  GENCTL1-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  GENCTL1-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  GENCTL1-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  GENCTL1-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  GENCTL1-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  GENCTL1-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  GENCTL1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF340800003E04000002001B060000C80000001A010000851506' &
            X'0000EF0381AE0381AE27C232010000320100003801000050010000' &
            X'EC0100003A0200003A0200004002000058020000580200000A08'.
           05  FILLER                                PIC X(80) VALUE
            X'00000A080000BA07000032080000320800003208000032082E8101' &
            X'03815B03810103831A000D038104038101038131038131088908C8' &
            X'002C0100001E010581011081042F810103831700180383190031'.
           05  FILLER                                PIC X(80) VALUE
            X'038309003A03830800420383060048038343008B03832E00B90383' &
            X'2C00E503830F00F403AB26001A01000032004C0100002400700100' &
            X'003C00AC0100002700D30100002000F30100001A000D0200000F'.
           05  FILLER                                PIC X(80) VALUE
            X'078B1C0200001900350200001907854E0200000E07915C0200001C' &
            X'0078020000110089020000200785A90200000907BBB20200000800' &
            X'BA0200000600C00200004F000F0300001B002A0300004F007903'.
           05  FILLER                                PIC X(80) VALUE
            X'00005400CD0300004D001A0400005B00750400005200C704000049' &
            X'1F85100500001719810711810803810803851C0100000805820150' &
            X'0F810711810803811203851C01000008058201500F8107118108'.
           05  FILLER                                PIC X(80) VALUE
            X'03811C03851C01000008058201500F810A11810803812A03851C01' &
            X'0000560384070001500F8104078101038301000103811003813603' &
            X'850C0100000A0384090003500D83410004078102038301000203'.
           05  FILLER                                PIC X(80) VALUE
            X'811003814203850C0100000A0384090001500D8341000407810303' &
            X'8301000303811003814E03850C0100000A0384090001500D834100' &
            X'04078104038301000403811003815A03850C0100000A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D83410004078105038301000503811003816603850C010000' &
            X'0A0384090001500D83410004078106038301000603811003817203' &
            X'850C0100000A0384090001500D8341000A11810803818603851C'.
           05  FILLER                                PIC X(80) VALUE
            X'0100006C0384070001500F810711811003819403815A0381080582' &
            X'01500F8106078107038308000703816E03819203813C0381500384' &
            X'032121500D834100080F830100B003819103816C03810E058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F81071181100381A603815A038108058201500F810107810F03' &
            X'8305000803816E0381A403812803810C0384880081500D83410007' &
            X'1181100381B803815A038108058201500F810603811403811403'.
           05  FILLER                                PIC X(80) VALUE
            X'8303000903816E0381B603812803813C0384022121500D83410004' &
            X'078117038301000A0381100381C803818203810A0384090003500D' &
            X'83410004078118038301000B0381960381C803818203810A0384'.
           05  FILLER                                PIC X(80) VALUE
            X'090001500D834100071181100381D60381A0038108058201500F81' &
            X'010781190383FF000C0381100381E00381D803810C038480008150' &
            X'0D834100080F830200EE0381DF03812E03810E058201500F8117'.
           05  FILLER                                PIC X(80) VALUE
            X'07871801000003000D0381080381F803851C0100000A058281500D' &
            X'834100080F830300B00385080100003803810E0384010001500F81' &
            X'080F830400EC0385080100003803810E058201500F8338310311'.
           05  FILLER                                PIC X(46) VALUE
            X'83383104118338310211833831011581B605830200160385140008' &
            X'00B60381120583020006038304000383000000'.


       01  GENCTL1-3.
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
      *                         : For the Combobox Control named
      *                         : GEN-TEMPLATE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 GEN-TEMPLATE-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  GEN-TEMPLATE-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  GEN-TEMPLATE-SELS VALUE LOW-VALUES.
               15  GEN-TEMPLATE-SEL OCCURS 20 INDEXED GEN-TEMPLATE-SDX
                                           PIC X.
                 88 GEN-TEMPLATE-SELECTED VALUE 'S'.
                 88 GEN-TEMPLATE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  GEN-TEMPLATE-TBL.
               15  DAT--23-160 PIC X(160) VALUE LOW-VALUES.
             10  FILLER REDEFINES GEN-TEMPLATE-TBL.
               15  GEN-TEMPLATE-ITM OCCURS 20 INDEXED GEN-TEMPLATE-IDX.
                 20  GEN-TEMPLATE-VAL PIC X(8).

      *
      *                         :---------------------------------------
      *                         : For the Combobox Control named
      *                         : GEN-EXTENSION
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 GEN-EXTENSION-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  GEN-EXTENSION-MAX PIC 9(4) COMP-5 VALUE 4.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  GEN-EXTENSION-SELS VALUE LOW-VALUES.
               15  GEN-EXTENSION-SEL OCCURS 4 INDEXED GEN-EXTENSION-SDX
                                           PIC X.
                 88 GEN-EXTENSION-SELECTED VALUE 'S'.
                 88 GEN-EXTENSION-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  GEN-EXTENSION-TBL.
               15  DAT--189-12 PIC X(12) VALUE
                                                         'COBCBLCPYINC'.
             10  FILLER REDEFINES GEN-EXTENSION-TBL.
               15  GEN-EXTENSION-ITM OCCURS 4 INDEXED GEN-EXTENSION-IDX.
                 20  GEN-EXTENSION-VAL PIC X(3).


       01  GENCTL1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  GEN-MAIN-ALL                   PIC 9 VALUE 0.
               88 GEN-MAIN-ALL-ON  VALUE 1.
               88 GEN-MAIN-ALL-OFF VALUE 0.

           05  GEN-MAIN-EACH                  PIC 9 VALUE 0.
               88 GEN-MAIN-EACH-ON  VALUE 1.
               88 GEN-MAIN-EACH-OFF VALUE 0.

           05  GEN-MODULE-ALL                 PIC 9 VALUE 0.
               88 GEN-MODULE-ALL-ON  VALUE 1.
               88 GEN-MODULE-ALL-OFF VALUE 0.

           05  GEN-MODULE-EACH                PIC 9 VALUE 0.
               88 GEN-MODULE-EACH-ON  VALUE 1.
               88 GEN-MODULE-EACH-OFF VALUE 0.

           05  GEN-SECTION-ALL                PIC 9 VALUE 0.
               88 GEN-SECTION-ALL-ON  VALUE 1.
               88 GEN-SECTION-ALL-OFF VALUE 0.

           05  GEN-SECTION-EACH               PIC 9 VALUE 0.
               88 GEN-SECTION-EACH-ON  VALUE 1.
               88 GEN-SECTION-EACH-OFF VALUE 0.
           05  GEN-TEMPLATE                   PIC X(8) VALUE SPACE.
           05  GEN-PREFIX                     PIC X(5) VALUE SPACE.
           05  GEN-EXTENSION                  PIC X(3) VALUE SPACE.

           05  GEN-FORMAT-80                  PIC 9 VALUE 0.
               88 GEN-FORMAT-80-ON  VALUE 1.
               88 GEN-FORMAT-80-OFF VALUE 0.

           05  GEN-FORMAT-74                  PIC 9 VALUE 0.
               88 GEN-FORMAT-74-ON  VALUE 1.
               88 GEN-FORMAT-74-OFF VALUE 0.
           05  GEN-DIRECTORY                  PIC X(255) VALUE SPACE.
           05  GEN-PROGRESS                   PIC 9(3) VALUE ZERO.
      *
