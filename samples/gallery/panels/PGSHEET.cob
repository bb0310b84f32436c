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
      *:-            Panel Name: PGSHEET     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1003           *
      *:-            RuntimeRev: 9           Fields...: 4              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGSHEET-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGSHEET-1-HEADER.
             10  PGSHEET-CURRENT-PANELSET.
               15  PGSHEET-PANEL-NAME        PIC X(8) VALUE 'PGSHEET'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGSHEET-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGSHEET-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PGSHEET-EVENT-AUTO-RETURN            VALUE 0.
               88  PGSHEET-EVENT-INACTIVATED            VALUE 8901.
               88  PGSHEET-EVENT-TIMEOUT                VALUE 8902.
               88  PGSHEET-EVENT-ACTIVATED              VALUE 8900.
               88  PGSHEET-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGSHEET-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGSHEET-EVENT-PSHEET-OK              VALUE 8020.
               88  PGSHEET-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PGSHEET-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PGSHEET-EVENT-PSHEET-HELP            VALUE 8023.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGSHEET-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGSHEET-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGSHEET-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGSHEET-DO-CLOSE                     VALUE 2.
               88  PGSHEET-DO-MINIMIZE                  VALUE 3.
               88  PGSHEET-DO-MAXIMIZE                  VALUE 4.
               88  PGSHEET-DO-RESTORE                   VALUE 5.
               88  PGSHEET-DO-ACTIVATE                  VALUE 6.
               88  PGSHEET-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGSHEET-ACTIVATED-PANELSET.
               15  PGSHEET-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGSHEET-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGSHEET-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PGSHEET-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 4.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGSHEET-ACTIVE-FIELD-DATA.
               15  PGSHEET-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PGSHEET-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGSHEET-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGSHEET-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGSHEET-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGSHEET-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGSHEET-MESSAGE-BEEP-RED             VALUE 41.
               88  PGSHEET-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGSHEET-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGSHEET-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGSHEET-MESSAGE-SILENT-RED           VALUE 51.
               88  PGSHEET-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGSHEET-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGSHEET-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGSHEET-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGSHEET-SIZE-POSITION.
      *                         : In Pixels
               15  PGSHEET-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGSHEET-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGSHEET-WIDTH            PIC S9(9) COMP-5 VALUE 198.
               15  PGSHEET-HEIGHT           PIC S9(9) COMP-5 VALUE 74.

           05  PGSHEET-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PGSHEET-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 2.
             10  PGSHEET-PAGE-FLAGS PIC X(2) VALUE LOW-VALUES.
             10  FILLER REDEFINES PGSHEET-PAGE-FLAGS.
               15  PGSHEET-PAGE-FLAG OCCURS 2 INDEXED PGSHEET-PF PIC X.
                 88  PGSHEET-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PGSHEET-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PGSHEET-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGSHEET-ATTRIBUTE-TABLE PIC X(20) VALUE LOW-VALUES.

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
      *                         :      PGSHEET-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGSHEET-ATTRIBUTE-TABLE.
               15  SHEET-NAME-A.
                 20  SHEET-NAME-P                     PIC X.
                 20  SHEET-NAME-C                     PIC S9(4) COMP-5.
                 20  SHEET-NAME-O                     PIC X.
                 20  SHEET-NAME-M                     PIC X.
               15  SHEET-ACTIVE-A.
                 20  SHEET-ACTIVE-P                   PIC X.
                 20  SHEET-ACTIVE-C                   PIC S9(4) COMP-5.
                 20  SHEET-ACTIVE-O                   PIC X.
                 20  SHEET-ACTIVE-M                   PIC X.
               15  SHEET-COUNTRY-A.
                 20  SHEET-COUNTRY-P                  PIC X.
                 20  SHEET-COUNTRY-C                  PIC S9(4) COMP-5.
                 20  SHEET-COUNTRY-O                  PIC X.
                 20  SHEET-COUNTRY-M                  PIC X.
               15  SHEET-CONTACTS-A.
                 20  SHEET-CONTACTS-P                 PIC X.
                 20  SHEET-CONTACTS-C                 PIC S9(4) COMP-5.
                 20  SHEET-CONTACTS-O                 PIC X.
                 20  SHEET-CONTACTS-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGSHEET-ATTRIBUTE-TABLE.
               15  PGSHEET-ATTRIBUTE-BLOCK
                                       OCCURS 4 INDEXED PGSHEET-IDX.
                 20  PGSHEET-FIELD-PAINT              PIC X.
                 20  PGSHEET-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PGSHEET-FIELD-OPTION             PIC X.
                 20  PGSHEET-FIELD-MISC               PIC X.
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
             10  PGSHEET-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(14) VALUE
              'Gallery: sheet'.
               15  C--CTL-0001                       PIC X(4) VALUE
              'Name'.
               15  C--SHEET-ACTIVE                   PIC X(16) VALUE
              '&Active customer'.
               15  C--CTL-0004                       PIC X(7) VALUE
              'Country'.
               15  C--CTL-0006                       PIC X(8) VALUE
              'Contacts'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(7) VALUE
              'Details'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGSHEET-TIMEOUT-TYPE                 PIC X VALUE '3'.
      *                         :  Turns off timeouts.
               88  PGSHEET-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGSHEET-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PGSHEET-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGSHEET-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGSHEET-TIMEOUT-SECONDS              PIC 9(5) VALUE
                                              600.
      *                         :---------------------------------------

       01  PGSHEET-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF2D0300009101000005000B0100001801000037000000850501' &
            X'0000C60381AE0381B227C232010000320100003801000038010000' &
            X'620100007A01000086010000860100008601000086010000F902'.
           05  FILLER                                PIC X(80) VALUE
            X'000001030000F90200002B0300002B0300002B0300002B032E8101' &
            X'0381100387010002000700040B810E03810E0B81C603814A478101' &
            X'03830E000F038104078113038310002303810707812A0381081F'.
           05  FILLER                                PIC X(80) VALUE
            X'81320383070039038507000700010F810803810A03813003810805' &
            X'8201500F8301000105810103831E000103813E0381080381800381' &
            X'0C0384800081500D85410002000105811F038301000203810803'.
           05  FILLER                                PIC X(80) VALUE
            X'811603817803810A0384030001500D8541000700020F810803810A' &
            X'038130038108058201500F83060002058120038314000303813E03' &
            X'810803815803813C0384420021500D8541000700020F81080381'.
           05  FILLER                                PIC X(80) VALUE
            X'1C038130038108058201500F850500020014038134038304000403' &
            X'813E03811A03817803812803840100A1500D81410D818005830200' &
            X'0803850600140080038198058302000803850600180041830000'.
           05  FILLER                                PIC X(1) VALUE
            X'00'.


       01  PGSHEET-3.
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
      *                         : SHEET-COUNTRY
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SHEET-COUNTRY-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SHEET-COUNTRY-MAX PIC 9(4) COMP-5 VALUE 6.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SHEET-COUNTRY-SELS VALUE LOW-VALUES.
               15  SHEET-COUNTRY-SEL OCCURS 6 INDEXED SHEET-COUNTRY-SDX
                                           PIC X.
                 88 SHEET-COUNTRY-SELECTED VALUE 'S'.
                 88 SHEET-COUNTRY-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SHEET-COUNTRY-TBL.
               15  DAT--9-44 PIC X(44) VALUE
                         'Netherlands         Belgium             Germ'.
               15  DAT--53-16 PIC X(16) VALUE
                                                                  'any'.
               15  DAT--69-60 PIC X(60) VALUE LOW-VALUES.
             10  FILLER REDEFINES SHEET-COUNTRY-TBL.
               15  SHEET-COUNTRY-ITM OCCURS 6 INDEXED SHEET-COUNTRY-IDX.
                 20  SHEET-COUNTRY-VAL PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : SHEET-CONTACTS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SHEET-CONTACTS-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SHEET-CONTACTS-MAX PIC 9(4) COMP-5 VALUE 6.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SHEET-CONTACTS-SELS VALUE LOW-VALUES.
               15  SHEET-CONTACTS-SEL OCCURS 6 INDEXED
                                           SHEET-CONTACTS-SDX PIC X.
                 88 SHEET-CONTACTS-SELECTED VALUE 'S'.
                 88 SHEET-CONTACTS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SHEET-CONTACTS-TBL.
               15  DAT--137-44 PIC X(44) VALUE
                                     'Sales                   Accounts'.
               15  DAT--181-4 PIC X(4) VALUE
                                                                    ' '.
               15  DAT--185-96 PIC X(96) VALUE LOW-VALUES.
             10  FILLER REDEFINES SHEET-CONTACTS-TBL.
               15  SHEET-CONTACTS-ITM OCCURS 6 INDEXED
                                          SHEET-CONTACTS-IDX.
                 20  SHEET-CONTACTS-VAL          PIC X(24).


       01  PGSHEET-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SHEET-NAME                     PIC X(30) VALUE SPACE.

           05  SHEET-ACTIVE                   PIC 9 VALUE 0.
               88 SHEET-ACTIVE-ON  VALUE 1.
               88 SHEET-ACTIVE-OFF VALUE 0.
           05  SHEET-COUNTRY                  PIC X(20) VALUE SPACE.
           05  SHEET-CONTACTS                 PIC 9(4) VALUE ZERO.
             88  SHEET-CONTACTS-NONE-SELECTED   VALUE ZERO.
      *
