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
      *:-            Panel Name: PGLISTS     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2742           *
      *:-            RuntimeRev: 9           Fields...: 4              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGLISTS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGLISTS-1-HEADER.
             10  PGLISTS-CURRENT-PANELSET.
               15  PGLISTS-PANEL-NAME        PIC X(8) VALUE 'PGLISTS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGLISTS-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGLISTS-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PGLISTS-EVENT-AUTO-RETURN            VALUE 0.
               88  PGLISTS-EVENT-INACTIVATED            VALUE 8901.
               88  PGLISTS-EVENT-TIMEOUT                VALUE 8902.
               88  PGLISTS-EVENT-ACTIVATED              VALUE 8900.
               88  PGLISTS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGLISTS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGLISTS-ORDERS-COPY                  VALUE 7001.
               88  PGLISTS-ORDERS-DELETE                VALUE 7002.
               88  PGLISTS-OK                           VALUE 1.
               88  PGLISTS-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PGLISTS-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 LIST-FRUIT-B                   VALUE -4001.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 LIST-ORDERS-START-AT VALUE 5002.
               88 LIST-ORDERS-GET-NEXT VALUE 5001.
               88 LIST-ORDERS-GET-PRIOR VALUE -5001.
               88 LIST-ORDERS-SELECTION VALUE 5003.
               88 LIST-ORDERS-DBLCLICK VALUE -5003.
               88 TREE-REGIONS-1CLICK VALUE 5004.
               88 TREE-REGIONS-2CLICK VALUE 5005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGLISTS-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGLISTS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGLISTS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGLISTS-DO-CLOSE                     VALUE 2.
               88  PGLISTS-DO-MINIMIZE                  VALUE 3.
               88  PGLISTS-DO-MAXIMIZE                  VALUE 4.
               88  PGLISTS-DO-RESTORE                   VALUE 5.
               88  PGLISTS-DO-ACTIVATE                  VALUE 6.
               88  PGLISTS-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PGLISTS-DO-RETURN-LIST-ORDERS        VALUE -4.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGLISTS-ACTIVATED-PANELSET.
               15  PGLISTS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGLISTS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGLISTS-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PGLISTS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 4.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGLISTS-ACTIVE-FIELD-DATA.
               15  PGLISTS-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PGLISTS-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGLISTS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGLISTS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGLISTS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGLISTS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGLISTS-MESSAGE-BEEP-RED             VALUE 41.
               88  PGLISTS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGLISTS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGLISTS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGLISTS-MESSAGE-SILENT-RED           VALUE 51.
               88  PGLISTS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGLISTS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGLISTS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGLISTS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGLISTS-SIZE-POSITION.
      *                         : In Pixels
               15  PGLISTS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGLISTS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGLISTS-WIDTH            PIC S9(9) COMP-5 VALUE 336.
               15  PGLISTS-HEIGHT           PIC S9(9) COMP-5 VALUE 188.

           05  PGLISTS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGLISTS-ATTRIBUTE-TABLE PIC X(20) VALUE LOW-VALUES.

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
      *                         :      PGLISTS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGLISTS-ATTRIBUTE-TABLE.
               15  LIST-FRUIT-A.
                 20  LIST-FRUIT-P                     PIC X.
                 20  LIST-FRUIT-C                     PIC S9(4) COMP-5.
                 20  LIST-FRUIT-O                     PIC X.
                 20  LIST-FRUIT-M                     PIC X.
               15  LIST-ORDERS-A.
                 20  LIST-ORDERS-P                    PIC X.
                 20  LIST-ORDERS-C                    PIC S9(4) COMP-5.
                 20  LIST-ORDERS-O                    PIC X.
                 20  LIST-ORDERS-M                    PIC X.
               15  TREE-REGIONS-A.
                 20  TREE-REGIONS-P                   PIC X.
                 20  TREE-REGIONS-C                   PIC S9(4) COMP-5.
                 20  TREE-REGIONS-O                   PIC X.
                 20  TREE-REGIONS-M                   PIC X.
               15  LIST-COLOUR-A.
                 20  LIST-COLOUR-P                    PIC X.
                 20  LIST-COLOUR-C                    PIC S9(4) COMP-5.
                 20  LIST-COLOUR-O                    PIC X.
                 20  LIST-COLOUR-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGLISTS-ATTRIBUTE-TABLE.
               15  PGLISTS-ATTRIBUTE-BLOCK
                                       OCCURS 4 INDEXED PGLISTS-IDX.
                 20  PGLISTS-FIELD-PAINT              PIC X.
                 20  PGLISTS-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PGLISTS-FIELD-OPTION             PIC X.
                 20  PGLISTS-FIELD-MISC               PIC X.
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
             10  PGLISTS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(14) VALUE
              'Gallery: lists'.
               15  M--ORDERS-COPY                    PIC X(5) VALUE
              '&Copy'.
               15  M--ORDERS-DELETE                  PIC X(7) VALUE
              '&Delete'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(5) VALUE
              'Fruit'.
               15  C--CTL-0002                       PIC X(6) VALUE
              'Orders'.
               15  C--CTL-0005                       PIC X(7) VALUE
              'Regions'.
               15  C--CTL-0006                       PIC X(6) VALUE
              'Colour'.
               15  C--CTL-0009                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0010                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(8) VALUE
              'Customer'.
               15  E--EXTRA-STRING-002               PIC X(4) VALUE
              'Town'.
               15  E--EXTRA-STRING-003               PIC X(6) VALUE
              'Amount'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGLISTS-TIMEOUT-TYPE                 PIC X VALUE '1'.
      *                         :  Turns off timeouts.
               88  PGLISTS-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGLISTS-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PGLISTS-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGLISTS-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGLISTS-TIMEOUT-SECONDS              PIC 9(5) VALUE
                                              600.
      *                         :---------------------------------------

       01  PGLISTS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFE70500007E02000002001C010000FB06000021000000851601' &
            X'0000C20381AE0381AE27C232010000320100003801000050010000' &
            X'8C010000A4010000A4010000B6010000CE010000CE0100003004'.
           05  FILLER                                PIC X(80) VALUE
            X'000030040000E0030000E5050000E5050000E5050000E5052E8101' &
            X'03810E03810103830A000403810403810303811A03811A088808C8' &
            X'0050010000BC1781042F810103830E000F038305001403830700'.
           05  FILLER                                PIC X(80) VALUE
            X'1B038302001D038306002303830500280381060D812E0383070035' &
            X'0381060D813B038302003D038106198143038308004B038304004F' &
            X'03810619810711810803810A038160038108058201500F810711'.
           05  FILLER                                PIC X(80) VALUE
            X'818003810A0381A0038108058201500F8105078101038304000103' &
            X'810803811403816803814003840100A1500B850200410010038116' &
            X'0381050387090002000100800381140381C80381400384010081'.
           05  FILLER                                PIC X(80) VALUE
            X'500D8341000711810803815C038160038108058201500F81071181' &
            X'8003815C038160038108058201500F811103857C0100000E038304' &
            X'00030381080381660381680381380384070081500D8341000603'.
           05  FILLER                                PIC X(80) VALUE
            X'85A101000012038310000403818003816603815803813C03844200' &
            X'21500D834100080F830300080381A603813403810E038401000150' &
            X'0F81080F830400420381A603813403810E058201500F84323159'.
           05  FILLER                                PIC X(80) VALUE
            X'1B0A8104058432315A1B0A8104058338310111833831021581AA05' &
            X'8302000A0387080014004100AA0389C704000002003F003F039B14' &
            X'003A00030089138A1300008B1304004100050014004100010050'.
           05  FILLER                                PIC X(78) VALUE
            X'0489190010004100020040048B29000800390003002800027F7F21' &
            X'86710500002201048302000E03850C0017001403814C048D8C138D' &
            X'134100410093060000680583020008038306001083000000'.


       01  PGLISTS-3.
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
      *                         : LIST-FRUIT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 LIST-FRUIT-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  LIST-FRUIT-MAX PIC 9(4) COMP-5 VALUE 8.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  LIST-FRUIT-SELS VALUE LOW-VALUES.
               15  LIST-FRUIT-SEL OCCURS 8 INDEXED LIST-FRUIT-SDX PIC X.
                 88 LIST-FRUIT-SELECTED VALUE 'S'.
                 88 LIST-FRUIT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  LIST-FRUIT-TBL.
               15  DAT--11-44 PIC X(44) VALUE
                         'Apples              Pears               Plum'.
               15  DAT--55-36 PIC X(36) VALUE
                                             's               Cherries'.
               15  DAT--91-80 PIC X(80) VALUE LOW-VALUES.
             10  FILLER REDEFINES LIST-FRUIT-TBL.
               15  LIST-FRUIT-ITM OCCURS 8 INDEXED LIST-FRUIT-IDX.
                 20  LIST-FRUIT-VAL          PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : LIST-ORDERS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 LIST-ORDERS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  LIST-ORDERS-COMMANDS.
      *                         : These return low-values after call.
               15  LIST-ORDERS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  LIST-ORDERS-RESET            VALUE 'R'.
               15  LIST-ORDERS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  LIST-ORDERS-TOGGLES.
      *                         : Change to other listview styles
               15  LIST-ORDERS-VIEW            PIC X VALUE LOW-VALUES.
                 88  LIST-ORDERS-ICON             VALUE '1'.
                 88  LIST-ORDERS-SMALL-ICON       VALUE '2'.
                 88  LIST-ORDERS-LIST             VALUE '3'.
                 88  LIST-ORDERS-REPORT           VALUE '4'.
                 88  LIST-ORDERS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  LIST-ORDERS-CACHING        PIC X VALUE LOW-VALUES.
                 88  LIST-ORDERS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  LIST-ORDERS-PRELOAD-CACHE       VALUE 'P'.
                 88  LIST-ORDERS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  LIST-ORDERS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  LIST-ORDERS-SCROLL-X          PIC X(4) VALUE
                                              HIGH-VALUES.
               88  LIST-ORDERS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES LIST-ORDERS-SCROLL-X.
               15  LIST-ORDERS-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in LIST-ORDERS
             10  LIST-ORDERS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  LIST-ORDERS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  LIST-ORDERS-GET-FROM-KEY     PIC X(4) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  LIST-ORDERS-TOP-OF-LIST-KEY  PIC X(4) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  LIST-ORDERS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  LIST-ORDERS-SEL1-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  LIST-ORDERS-SEL2-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  LIST-ORDERS-REC1-COL1       PIC X(20)
                                              VALUE LOW-VALUES.
               15  LIST-ORDERS-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  LIST-ORDERS-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  LIST-ORDERS-TBL.
               15  DAT--234-1160 PIC X(1160) VALUE LOW-VALUES.
             10  FILLER REDEFINES LIST-ORDERS-TBL.
               15  LIST-ORDERS-ROW OCCURS 20 INDEXED LIST-ORDERS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  LIST-ORDERS--SELECT       PIC X.
                   88 LIST-ORDERS--SELECTED VALUE 'S'.
                 20  LIST-ORDERS--COLOR        PIC XX.
                 20  LIST-ORDERS--FONT         PIC X.
                 20  LIST-ORDERS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  LIST-ORDERS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  LIST-ORDERS--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  LIST-ORDERS-COL1           PIC X(20).
                 20  LIST-ORDERS-COL2           PIC X(16).
                 20  LIST-ORDERS-COL3           PIC X(8).

      *
      *                         :---------------------------------------
      *                         : For the Treeview Control named
      *                         : TREE-REGIONS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 TREE-REGIONS-TREEVIEW.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  TREE-REGIONS-MAX PIC 9(4) COMP-5 VALUE 12.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  TREE-REGIONS-SELS VALUE LOW-VALUES.
               15  TREE-REGIONS-SEL OCCURS 12 INDEXED TREE-REGIONS-SDX
                                           PIC X.
                 88 TREE-REGIONS-SELECTED VALUE 'S'.
                 88 TREE-REGIONS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  TREE-REGIONS-TBL.
               15  DAT--1408-276 PIC X(276) VALUE LOW-VALUES.
             10  FILLER REDEFINES TREE-REGIONS-TBL.
               15  TREE-REGIONS-ITM OCCURS 12 INDEXED TREE-REGIONS-IDX.
                 20  TREE-REGIONS-EXPAND       PIC X.
                   88  TREE-REGIONS-EXPANDED   VALUE 'E'.
                   88  TREE-REGIONS-COLLAPSED  VALUE LOW-VALUE.
                 20  TREE-REGIONS-LEVEL        PIC 9(4) COMP-5.
                 20  TREE-REGIONS-VAL          PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Combobox Control named
      *                         : LIST-COLOUR
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 LIST-COLOUR-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  LIST-COLOUR-MAX PIC 9(4) COMP-5 VALUE 6.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  LIST-COLOUR-SELS VALUE LOW-VALUES.
               15  LIST-COLOUR-SEL OCCURS 6 INDEXED LIST-COLOUR-SDX
                                           PIC X.
                 88 LIST-COLOUR-SELECTED VALUE 'S'.
                 88 LIST-COLOUR-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  LIST-COLOUR-TBL.
               15  DAT--1692-44 PIC X(44) VALUE
                                 'Red             Green           Blue'.
               15  DAT--1736-4 PIC X(4) VALUE
                                                                    ' '.
               15  DAT--1740-48 PIC X(48) VALUE LOW-VALUES.
             10  FILLER REDEFINES LIST-COLOUR-TBL.
               15  LIST-COLOUR-ITM OCCURS 6 INDEXED LIST-COLOUR-IDX.
                 20  LIST-COLOUR-VAL PIC X(16).


       01  PGLISTS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  LIST-FRUIT                     PIC 9(4) VALUE ZERO.
             88  LIST-FRUIT-NONE-SELECTED   VALUE ZERO.
           05  LIST-ORDERS                    PIC 9(9) VALUE ZERO.
             88  LIST-ORDERS-NONE-SELECTED   VALUE ZERO.
           05  TREE-REGIONS                   PIC 9(4) VALUE ZERO.
           05  LIST-COLOUR                    PIC X(16) VALUE SPACE.
      *
