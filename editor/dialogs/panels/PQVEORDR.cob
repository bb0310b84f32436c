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
      *:-            Panel Name: PQVEORDR    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 33241          *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEORDR-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEORDR-1-HEADER.
             10  PQVEORDR-CURRENT-PANELSET.
               15  PQVEORDR-PANEL-NAME        PIC X(8) VALUE 'PQVEORDR'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEORDR-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEORDR-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEORDR-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEORDR-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEORDR-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEORDR-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEORDR-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEORDR-TO-RIGHT                     VALUE 2.
               88  PQVEORDR-TO-LEFT                      VALUE 1.
               88  PQVEORDR-RESET                        VALUE 5.
               88  PQVEORDR-OK                           VALUE 3.
               88  PQVEORDR-CANCEL                       VALUE 4.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEORDR-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEORDR-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEORDR-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEORDR-DO-CLOSE                     VALUE 2.
               88  PQVEORDR-DO-MINIMIZE                  VALUE 3.
               88  PQVEORDR-DO-MAXIMIZE                  VALUE 4.
               88  PQVEORDR-DO-RESTORE                   VALUE 5.
               88  PQVEORDR-DO-ACTIVATE                  VALUE 6.
               88  PQVEORDR-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEORDR-ACTIVATED-PANELSET.
               15  PQVEORDR-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEORDR-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEORDR-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEORDR-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEORDR-ACTIVE-FIELD-DATA.
               15  PQVEORDR-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEORDR-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEORDR-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEORDR-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEORDR-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEORDR-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEORDR-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEORDR-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEORDR-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEORDR-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEORDR-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEORDR-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEORDR-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEORDR-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEORDR-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEORDR-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEORDR-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEORDR-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEORDR-WIDTH            PIC S9(9) COMP-5 VALUE 383.
               15  PQVEORDR-HEIGHT           PIC S9(9) COMP-5 VALUE 266.

           05  PQVEORDR-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEORDR-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVEORDR-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEORDR-ATTRIBUTE-TABLE.
               15  ORDR-CURRENT-A.
                 20  ORDR-CURRENT-P                   PIC X.
                 20  ORDR-CURRENT-C                   PIC S9(4) COMP-5.
                 20  ORDR-CURRENT-O                   PIC X.
                 20  ORDR-CURRENT-M                   PIC X.
               15  ORDR-DESIRED-A.
                 20  ORDR-DESIRED-P                   PIC X.
                 20  ORDR-DESIRED-C                   PIC S9(4) COMP-5.
                 20  ORDR-DESIRED-O                   PIC X.
                 20  ORDR-DESIRED-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEORDR-ATTRIBUTE-TABLE.
               15  PQVEORDR-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVEORDR-IDX.
                 20  PQVEORDR-FIELD-PAINT             PIC X.
                 20  PQVEORDR-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEORDR-FIELD-OPTION            PIC X.
                 20  PQVEORDR-FIELD-MISC              PIC X.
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
             10  PQVEORDR-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Reorder Fields in Copybook'.
               15  M--TO-RIGHT                       PIC X(1) VALUE
              '>'.
               15  M--TO-LEFT                        PIC X(1) VALUE
              '<'.
               15  M--RESET                          PIC X(27) VALUE
              'Reset copybook to physical.'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(29) VALUE
              'User Data Field Current Order'.
               15  C--CTL-0003                       PIC X(1) VALUE
              '>'.
               15  C--CTL-0004                       PIC X(1) VALUE
              '<'.
               15  C--CTL-0005                       PIC X(30) VALUE
              'User Data Fields Desired Order'.
               15  C--CTL-0007                       PIC X(278) VALUE
              'If you have reason to specify the order of fields in a' &
              ' copybook,  such as wanting to redefine fields as part' &
              ' of a table, select fields in the order they should ap' &
              'pear from the left list and move them to the right lis' &
              't.  Any remaining will be appended to the end of the c' &
              'opybook.'.
               15  C--CTL-0008                       PIC X(27) VALUE
              'Reset copybook to physical.'.
               15  C--CTL-0009                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0010                       PIC X(6) VALUE
              'Cancel'.
               15  T--RESET                          PIC X(88) VALUE
              'Sets the copybook order to be same as appearance on pa' &
              'nel, left to right, top to bottom.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEORDR-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEORDR-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEORDR-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEORDR-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEORDR-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEORDR-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEORDR-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF600400000A0200000200CB020000FC7C00000800000085C502' &
            X'0000B80381AE0381AE27C232010000320100003801000056010000' &
            X'920100009E0100009E0100009E010000BC010000BC0100003204'.
           05  FILLER                                PIC X(80) VALUE
            X'000032040000CE0300005E0400005E0400005E0400005E042E8101' &
            X'0385160100000103830A0002038105078117038117088908C8007F' &
            X'0100000A011681052F810103831A001B038301001C038301001D'.
           05  FILLER                                PIC X(80) VALUE
            X'03831B0038038302003A038306004003811D07815D038301005E03' &
            X'8301005F03811E07817D03931601930100001B00AE0100000200B0' &
            X'010000061985B6010000580D8107118108038108038196038108'.
           05  FILLER                                PIC X(80) VALUE
            X'058201500F810507810103830400010381080381120381960381BC' &
            X'03840900A1500D834100080F830100AA03815003812803810E0582' &
            X'01500F81080F830200AA03816403812803810E058201500F8107'.
           05  FILLER                                PIC X(80) VALUE
            X'1181E0038108038196038108058201500F81050381160381050383' &
            X'0400020381E00381120381960381BC03840900A1500D8341000711' &
            X'81080381D403856E01000018058201500F81080F830300080381'.
           05  FILLER                                PIC X(80) VALUE
            X'F403816E03810E058201500F81080F830400FE0381F40381380381' &
            X'0E0384010001500F81080F8705003E010000F403813803810E0582' &
            X'01500F8338310211833831011183383105118338310311833831'.
           05  FILLER                                PIC X(42) VALUE
            X'0415827E3E049202000602000004021E0041007E3E00007E3E048B' &
            X'02000602000004021E004183000000'.


       01  PQVEORDR-3.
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
      *                         : ORDR-CURRENT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 ORDR-CURRENT-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ORDR-CURRENT-MAX PIC 9(4) COMP-5 VALUE 516.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  ORDR-CURRENT-SELS VALUE LOW-VALUES.
               15  ORDR-CURRENT-SEL OCCURS 516 INDEXED ORDR-CURRENT-SDX
                                           PIC X.
                 88 ORDR-CURRENT-SELECTED VALUE 'S'.
                 88 ORDR-CURRENT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDR-CURRENT-TBL.
               15  DAT--519-15480 PIC X(15480) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDR-CURRENT-TBL.
               15  ORDR-CURRENT-ITM OCCURS 516 INDEXED ORDR-CURRENT-IDX.
                 20  ORDR-CURRENT-VAL          PIC X(30).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : ORDR-DESIRED
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 ORDR-DESIRED-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ORDR-DESIRED-MAX PIC 9(4) COMP-5 VALUE 516.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  ORDR-DESIRED-SELS VALUE LOW-VALUES.
               15  ORDR-DESIRED-SEL OCCURS 516 INDEXED ORDR-DESIRED-SDX
                                           PIC X.
                 88 ORDR-DESIRED-SELECTED VALUE 'S'.
                 88 ORDR-DESIRED-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDR-DESIRED-TBL.
               15  DAT--16517-15480 PIC X(15480) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDR-DESIRED-TBL.
               15  ORDR-DESIRED-ITM OCCURS 516 INDEXED ORDR-DESIRED-IDX.
                 20  ORDR-DESIRED-VAL          PIC X(30).


       01  PQVEORDR-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ORDR-CURRENT                   PIC 9(4) VALUE ZERO.
             88  ORDR-CURRENT-NONE-SELECTED   VALUE ZERO.
           05  ORDR-DESIRED                   PIC 9(4) VALUE ZERO.
             88  ORDR-DESIRED-NONE-SELECTED   VALUE ZERO.
      *
