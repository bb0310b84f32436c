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
      *:-            Panel Name: GPOPUP      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1320           *
      *:-            RuntimeRev: 9           Fields...: 7              *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  GPOPUP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  GPOPUP-1-HEADER.
             10  GPOPUP-CURRENT-PANELSET.
               15  GPOPUP-PANEL-NAME        PIC X(8) VALUE 'GPOPUP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  GPOPUP-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  GPOPUP-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  GPOPUP-EVENT-AUTO-RETURN            VALUE 0.
               88  GPOPUP-EVENT-INACTIVATED            VALUE 8901.
               88  GPOPUP-EVENT-ACTIVATED              VALUE 8900.
               88  GPOPUP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  GPOPUP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  GPOPUP-PUSH-OK                      VALUE 201.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 CUST-ORDERS-START-AT VALUE 602.
               88 CUST-ORDERS-GET-NEXT VALUE 601.
               88 CUST-ORDERS-GET-PRIOR VALUE -601.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  GPOPUP-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  GPOPUP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  GPOPUP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  GPOPUP-DO-CLOSE                     VALUE 2.
               88  GPOPUP-DO-MINIMIZE                  VALUE 3.
               88  GPOPUP-DO-MAXIMIZE                  VALUE 4.
               88  GPOPUP-DO-RESTORE                   VALUE 5.
               88  GPOPUP-DO-ACTIVATE                  VALUE 6.
               88  GPOPUP-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  GPOPUP-DO-RETURN-CUST-ORDERS        VALUE -7.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  GPOPUP-ACTIVATED-PANELSET.
               15  GPOPUP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  GPOPUP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  GPOPUP-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  GPOPUP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 7.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  GPOPUP-ACTIVE-FIELD-DATA.
               15  GPOPUP-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  GPOPUP-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  GPOPUP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  GPOPUP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  GPOPUP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  GPOPUP-MESSAGE-BAR-BEEP             VALUE 1.
               88  GPOPUP-MESSAGE-BEEP-RED             VALUE 41.
               88  GPOPUP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  GPOPUP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  GPOPUP-MESSAGE-BAR-SILENT           VALUE 2.
               88  GPOPUP-MESSAGE-SILENT-RED           VALUE 51.
               88  GPOPUP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  GPOPUP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  GPOPUP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  GPOPUP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  GPOPUP-SIZE-POSITION.
      *                         : In Pixels
               15  GPOPUP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  GPOPUP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  GPOPUP-WIDTH            PIC S9(9) COMP-5 VALUE 220.
               15  GPOPUP-HEIGHT           PIC S9(9) COMP-5 VALUE 140.

           05  GPOPUP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  GPOPUP-ATTRIBUTE-TABLE PIC X(35) VALUE LOW-VALUES.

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
      *                         :      GPOPUP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES GPOPUP-ATTRIBUTE-TABLE.
               15  CUST-NAME-A.
                 20  CUST-NAME-P                      PIC X.
                 20  CUST-NAME-C                      PIC S9(4) COMP-5.
                 20  CUST-NAME-O                      PIC X.
                 20  CUST-NAME-M                      PIC X.
               15  CUST-NOTE-A.
                 20  CUST-NOTE-P                      PIC X.
                 20  CUST-NOTE-C                      PIC S9(4) COMP-5.
                 20  CUST-NOTE-O                      PIC X.
                 20  CUST-NOTE-M                      PIC X.
               15  CUST-ACTIVE-A.
                 20  CUST-ACTIVE-P                    PIC X.
                 20  CUST-ACTIVE-C                    PIC S9(4) COMP-5.
                 20  CUST-ACTIVE-O                    PIC X.
                 20  CUST-ACTIVE-M                    PIC X.
               15  CUST-REGION-A.
                 20  CUST-REGION-P                    PIC X.
                 20  CUST-REGION-C                    PIC S9(4) COMP-5.
                 20  CUST-REGION-O                    PIC X.
                 20  CUST-REGION-M                    PIC X.
               15  CUST-GRADE-A.
                 20  CUST-GRADE-P                     PIC X.
                 20  CUST-GRADE-C                     PIC S9(4) COMP-5.
                 20  CUST-GRADE-O                     PIC X.
                 20  CUST-GRADE-M                     PIC X.
               15  CUST-ORDERS-A.
                 20  CUST-ORDERS-P                    PIC X.
                 20  CUST-ORDERS-C                    PIC S9(4) COMP-5.
                 20  CUST-ORDERS-O                    PIC X.
                 20  CUST-ORDERS-M                    PIC X.
               15  CUST-TREE-A.
                 20  CUST-TREE-P                      PIC X.
                 20  CUST-TREE-C                      PIC S9(4) COMP-5.
                 20  CUST-TREE-O                      PIC X.
                 20  CUST-TREE-M                      PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES GPOPUP-ATTRIBUTE-TABLE.
               15  GPOPUP-ATTRIBUTE-BLOCK
                                       OCCURS 7 INDEXED GPOPUP-IDX.
                 20  GPOPUP-FIELD-PAINT               PIC X.
                 20  GPOPUP-FIELD-COLOR               PIC S9(4) COMP-5.
                 20  GPOPUP-FIELD-OPTION              PIC X.
                 20  GPOPUP-FIELD-MISC                PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  GPOPUP-MENU-SWITCHES VALUE SPACE.
               15  GPOPUP-DIS-PUSH-OK                 PIC X.
                 88  GPOPUP-PUSH-OK-DISABLED          VALUE 'Y'.
                 88  GPOPUP-PUSH-OK-ENABLED           VALUE ' '.
                 88  GPOPUP-PUSH-OK-FOCUSED           VALUE 'F'.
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
             10  GPOPUP-STRINGS-ENGLISH.
                 20  FILLER-STRING                   PIC X(51) VALUE
              'Customer detailsOK&Name:&ActiveOKCol-01Col-02Col-03'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  GPOPUP-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  GPOPUP-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  GPOPUP-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  GPOPUP-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  GPOPUP-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  GPOPUP-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  GPOPUP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF5E0500004602000002000C0100008001000056000000850601' &
            X'0000D30381AE0381AE0381D123C23201000032010000380100003E' &
            X'010000740100009E0100009E010000B0010000B6010000B60100'.
           05  FILLER                                PIC X(80) VALUE
            X'00A7030000A7030000930300005C0500005C0500005C0500005C05' &
            X'2E8101038110038101038309000703810103810303811603811609' &
            X'83C800DC03818C1781012F810103831000110383020013038106'.
           05  FILLER                                PIC X(80) VALUE
            X'0D81190381071981200381022B81220383060028038306002E0381' &
            X'0607810711810A03810A03813203810A058201500F810107810103' &
            X'8314000103813C03810803816403810C0384800081500D834100'.
           05  FILLER                                PIC X(80) VALUE
            X'01078115038328000203813C03811803816403810C038480008150' &
            X'0D8341000207813D038301000303810A03812A03815003810A0384' &
            X'030001500D8341000507813E038304000403810A03813A03815A'.
           05  FILLER                                PIC X(80) VALUE
            X'03813203840100A1500D8341000603811603814203830800050381' &
            X'6E03813A03815A03813C0384030021500D8341001003812A03814A' &
            X'038309000603810A0381700381BE0381320384010081500D8341'.
           05  FILLER                                PIC X(80) VALUE
            X'00110385900100005303830400070381D203810803815A03816403' &
            X'84070081500D834100080F830100D20381AA03812D03810E058201' &
            X'500F833831C90D81D207812E0583020006038704000A0041002E'.
           05  FILLER                                PIC X(80) VALUE
            X'03811D05830200050385030008004B0381E3038502003F003F038A' &
            X'04002900030059025A02048D0600410007000A0041000100320489' &
            X'11000800410002003204891900070002000300327F7F23852E01'.
           05  FILLER                                PIC X(22) VALUE
            X'0000520583020007038505000F000C03814C08814105'.


       01  GPOPUP-3.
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
      *                         : CUST-REGION
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CUST-REGION-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CUST-REGION-MAX PIC 9(4) COMP-5 VALUE 4.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CUST-REGION-SELS VALUE LOW-VALUES.
               15  CUST-REGION-SEL OCCURS 4 INDEXED CUST-REGION-SDX
                                           PIC X.
                 88 CUST-REGION-SELECTED VALUE 'S'.
                 88 CUST-REGION-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUST-REGION-TBL.
               15  DAT--7-20 PIC X(20) VALUE
                                                      'North     South'.
               15  DAT--27-20 PIC X(20) VALUE LOW-VALUES.
             10  FILLER REDEFINES CUST-REGION-TBL.
               15  CUST-REGION-ITM OCCURS 4 INDEXED CUST-REGION-IDX.
                 20  CUST-REGION-VAL          PIC X(10).

      *
      *                         :---------------------------------------
      *                         : For the Combobox Control named
      *                         : CUST-GRADE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CUST-GRADE-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CUST-GRADE-MAX PIC 9(4) COMP-5 VALUE 3.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CUST-GRADE-SELS VALUE LOW-VALUES.
               15  CUST-GRADE-SEL OCCURS 3 INDEXED CUST-GRADE-SDX PIC X.
                 88 CUST-GRADE-SELECTED VALUE 'S'.
                 88 CUST-GRADE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUST-GRADE-TBL.
               15  DAT--52-24 PIC X(24) VALUE
                                               'Gold    Silver  Bronze'.
             10  FILLER REDEFINES CUST-GRADE-TBL.
               15  CUST-GRADE-ITM OCCURS 3 INDEXED CUST-GRADE-IDX.
                 20  CUST-GRADE-VAL PIC X(8).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : CUST-ORDERS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 CUST-ORDERS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  CUST-ORDERS-COMMANDS.
      *                         : These return low-values after call.
               15  CUST-ORDERS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  CUST-ORDERS-RESET            VALUE 'R'.
               15  CUST-ORDERS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  CUST-ORDERS-TOGGLES.
      *                         : Change to other listview styles
               15  CUST-ORDERS-VIEW            PIC X VALUE LOW-VALUES.
                 88  CUST-ORDERS-ICON             VALUE '1'.
                 88  CUST-ORDERS-SMALL-ICON       VALUE '2'.
                 88  CUST-ORDERS-LIST             VALUE '3'.
                 88  CUST-ORDERS-REPORT           VALUE '4'.
                 88  CUST-ORDERS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  CUST-ORDERS-CACHING        PIC X VALUE LOW-VALUES.
                 88  CUST-ORDERS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  CUST-ORDERS-PRELOAD-CACHE       VALUE 'P'.
                 88  CUST-ORDERS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  CUST-ORDERS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  CUST-ORDERS-SCROLL-X          PIC X(6) VALUE
                                              HIGH-VALUES.
               88  CUST-ORDERS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES CUST-ORDERS-SCROLL-X.
               15  CUST-ORDERS-SCROLL-TO-KEY   PIC X(6).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in CUST-ORDERS
             10  CUST-ORDERS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  CUST-ORDERS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  CUST-ORDERS-GET-FROM-KEY     PIC X(6) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  CUST-ORDERS-TOP-OF-LIST-KEY  PIC X(6) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  CUST-ORDERS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  CUST-ORDERS-SEL1-KEY        PIC X(6)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  CUST-ORDERS-SEL2-KEY        PIC X(6)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  CUST-ORDERS-REC1-COL1       PIC X(10)
                                              VALUE LOW-VALUES.
               15  CUST-ORDERS-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  CUST-ORDERS-MAX PIC 9(4) COMP-5 VALUE 4.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUST-ORDERS-TBL.
               15  DAT--139-164 PIC X(164) VALUE LOW-VALUES.
             10  FILLER REDEFINES CUST-ORDERS-TBL.
               15  CUST-ORDERS-ROW OCCURS 4 INDEXED CUST-ORDERS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  CUST-ORDERS--SELECT       PIC X.
                   88 CUST-ORDERS--SELECTED VALUE 'S'.
                 20  CUST-ORDERS--COLOR        PIC XX.
                 20  CUST-ORDERS--FONT         PIC X.
                 20  CUST-ORDERS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  CUST-ORDERS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  CUST-ORDERS--KEY          PIC X(6).
      *                         : Must not be low-values.
                 20  CUST-ORDERS-COL1           PIC X(10).
                 20  CUST-ORDERS-COL2           PIC X(8).
                 20  CUST-ORDERS-COL3           PIC S9(5)V9(2).

      *
      *                         :---------------------------------------
      *                         : For the Treeview Control named
      *                         : CUST-TREE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CUST-TREE-TREEVIEW.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CUST-TREE-MAX PIC 9(4) COMP-5 VALUE 5.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CUST-TREE-SELS VALUE LOW-VALUES.
               15  CUST-TREE-SEL OCCURS 5 INDEXED CUST-TREE-SDX PIC X.
                 88 CUST-TREE-SELECTED VALUE 'S'.
                 88 CUST-TREE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUST-TREE-TBL.
               15  DAT--310-75 PIC X(75) VALUE LOW-VALUES.
             10  FILLER REDEFINES CUST-TREE-TBL.
               15  CUST-TREE-ITM OCCURS 5 INDEXED CUST-TREE-IDX.
                 20  CUST-TREE-EXPAND       PIC X.
                   88  CUST-TREE-EXPANDED   VALUE 'E'.
                   88  CUST-TREE-COLLAPSED  VALUE LOW-VALUE.
                 20  CUST-TREE-LEVEL        PIC 9(4) COMP-5.
                 20  CUST-TREE-VAL          PIC X(12).


       01  GPOPUP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CUST-NAME                      PIC X(20) VALUE 'SMITH'.

           05  CUST-NOTE                      PIC X(40) VALUE
                                         "Customer's own words, if any".

           05  CUST-ACTIVE                    PIC 9 VALUE 0.
               88 CUST-ACTIVE-ON  VALUE 1.
               88 CUST-ACTIVE-OFF VALUE 0.
           05  CUST-REGION                    PIC 9(4) VALUE ZERO.
             88  CUST-REGION-NONE-SELECTED   VALUE ZERO.
           05  CUST-GRADE                     PIC X(8) VALUE SPACE.
           05  CUST-ORDERS                    PIC 9(9) VALUE ZERO.
             88  CUST-ORDERS-NONE-SELECTED   VALUE ZERO.
           05  CUST-TREE                      PIC 9(4) VALUE ZERO.
      *
