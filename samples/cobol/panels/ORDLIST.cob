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
      *:-            Panel Name: ORDLIST     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2145           *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  ORDLIST-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  ORDLIST-1-HEADER.
             10  ORDLIST-CURRENT-PANELSET.
               15  ORDLIST-PANEL-NAME        PIC X(8) VALUE 'ORDLIST'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  ORDLIST-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  ORDLIST-EVENT-AUTO-RETURN            VALUE 0.
               88  ORDLIST-EVENT-INACTIVATED            VALUE 8901.
               88  ORDLIST-EVENT-ACTIVATED              VALUE 8900.
               88  ORDLIST-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  ORDLIST-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  ORDLIST-NEW-ORDER                    VALUE 1.
               88  ORDLIST-EXIT                         VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 ORD-LINES-START-AT VALUE 102.
               88 ORD-LINES-GET-NEXT VALUE 101.
               88 ORD-LINES-GET-PRIOR VALUE -101.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  ORDLIST-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  ORDLIST-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  ORDLIST-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  ORDLIST-DO-CLOSE                     VALUE 2.
               88  ORDLIST-DO-MINIMIZE                  VALUE 3.
               88  ORDLIST-DO-MAXIMIZE                  VALUE 4.
               88  ORDLIST-DO-RESTORE                   VALUE 5.
               88  ORDLIST-DO-ACTIVATE                  VALUE 6.
               88  ORDLIST-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  ORDLIST-DO-RETURN-ORD-LINES        VALUE -2.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  ORDLIST-ACTIVATED-PANELSET.
               15  ORDLIST-ACTIVATED-PANEL-NAME   PIC X(8).
               15  ORDLIST-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  ORDLIST-HWND                PIC X(4) VALUE LOW-VALUES.
             10  ORDLIST-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  ORDLIST-ACTIVE-FIELD-DATA.
               15  ORDLIST-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  ORDLIST-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  ORDLIST-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  ORDLIST-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  ORDLIST-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  ORDLIST-MESSAGE-BAR-BEEP             VALUE 1.
               88  ORDLIST-MESSAGE-BEEP-RED             VALUE 41.
               88  ORDLIST-MESSAGE-BEEP-GREEN           VALUE 42.
               88  ORDLIST-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  ORDLIST-MESSAGE-BAR-SILENT           VALUE 2.
               88  ORDLIST-MESSAGE-SILENT-RED           VALUE 51.
               88  ORDLIST-MESSAGE-SILENT-GREEN         VALUE 52.
               88  ORDLIST-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  ORDLIST-MESSAGE-BAR-PERSIST          VALUE 3.
               88  ORDLIST-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  ORDLIST-SIZE-POSITION.
      *                         : In Pixels
               15  ORDLIST-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  ORDLIST-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  ORDLIST-WIDTH            PIC S9(9) COMP-5 VALUE 346.
               15  ORDLIST-HEIGHT           PIC S9(9) COMP-5 VALUE 200.

           05  ORDLIST-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  ORDLIST-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      ORDLIST-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES ORDLIST-ATTRIBUTE-TABLE.
               15  ORD-LINES-A.
                 20  ORD-LINES-P                      PIC X.
                 20  ORD-LINES-C                      PIC S9(4) COMP-5.
                 20  ORD-LINES-O                      PIC X.
                 20  ORD-LINES-M                      PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES ORDLIST-ATTRIBUTE-TABLE.
               15  ORDLIST-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED ORDLIST-IDX.
                 20  ORDLIST-FIELD-PAINT              PIC X.
                 20  ORDLIST-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  ORDLIST-FIELD-OPTION             PIC X.
                 20  ORDLIST-FIELD-MISC               PIC X.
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
             10  ORDLIST-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(11) VALUE
              'Order Entry'.
               15  M--NEW-ORDER                      PIC X(12) VALUE
              'New order...'.
               15  M--EXIT                           PIC X(4) VALUE
              'Exit'.
               15  C--CTL-0001                       PIC X(22) VALUE
              "The day's order lines:".
               15  C--CTL-0003                       PIC X(12) VALUE
              'New order...'.
               15  C--CTL-0004                       PIC X(4) VALUE
              'Exit'.
               15  E--EXTRA-STRING-001               PIC X(4) VALUE
              'Line'.
               15  E--EXTRA-STRING-002               PIC X(4) VALUE
              'Item'.
               15  E--EXTRA-STRING-003               PIC X(11) VALUE
              'Description'.
               15  E--EXTRA-STRING-004               PIC X(8) VALUE
              'Quantity'.
               15  E--EXTRA-STRING-005               PIC X(6) VALUE
              'Amount'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  ORDLIST-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  ORDLIST-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  ORDLIST-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  ORDLIST-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  ORDLIST-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  ORDLIST-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  ORDLIST-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFF00300008A01000001001B010000B305000009000000851501' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'5C0100006201000062010000800100008C0100008C0100008802'.
           05  FILLER                                PIC X(80) VALUE
            X'00008802000060020000EE030000EE030000EE030000EE032E8101' &
            X'038116038101038304000103810203810503810F03810F0A86405A' &
            X'010000C81781022F810103830B000C03830C0018038304001C03'.
           05  FILLER                                PIC X(80) VALUE
            X'811607813203830C003E0381040781420383040046038304004A03' &
            X'830B0055038308005D0381060D810711810803810A038178038108' &
            X'058201500F8110078101038309000103810803811403854A0100'.
           05  FILLER                                PIC X(80) VALUE
            X'00960384010081500D834100080F830100080381B203813C03810E' &
            X'0384010001500F81080F8302004A0381B203813C03810E05820150' &
            X'0F8338310111833831021589B305000002003B003B0389140046'.
           05  FILLER                                PIC X(74) VALUE
            X'000500650066059A06004100070006004100010022000200000D00' &
            X'0A004100020032048917001800410003006E04982F000500410004' &
            X'00320002000034000900020005004200027F7F09'.


       01  ORDLIST-3.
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
      *                         : For the Listview Control named
      *                         : ORD-LINES
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 ORD-LINES-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  ORD-LINES-COMMANDS.
      *                         : These return low-values after call.
               15  ORD-LINES-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  ORD-LINES-RESET            VALUE 'R'.
               15  ORD-LINES-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  ORD-LINES-TOGGLES.
      *                         : Change to other listview styles
               15  ORD-LINES-VIEW            PIC X VALUE LOW-VALUES.
                 88  ORD-LINES-ICON             VALUE '1'.
                 88  ORD-LINES-SMALL-ICON       VALUE '2'.
                 88  ORD-LINES-LIST             VALUE '3'.
                 88  ORD-LINES-REPORT           VALUE '4'.
                 88  ORD-LINES-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  ORD-LINES-CACHING        PIC X VALUE LOW-VALUES.
                 88  ORD-LINES-ACCUMULATE-CACHE    VALUE 'A'.
                 88  ORD-LINES-PRELOAD-CACHE       VALUE 'P'.
                 88  ORD-LINES-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  ORD-LINES-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  ORD-LINES-SCROLL-X          PIC X(6) VALUE HIGH-VALUES.
               88  ORD-LINES-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES ORD-LINES-SCROLL-X.
               15  ORD-LINES-SCROLL-TO-KEY   PIC X(6).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in ORD-LINES
             10  ORD-LINES-SELECTION-INDEX   PIC 9(9) COMP-5 VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  ORD-LINES-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  ORD-LINES-GET-FROM-KEY     PIC X(6) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  ORD-LINES-TOP-OF-LIST-KEY  PIC X(6) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  ORD-LINES-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  ORD-LINES-SEL1-KEY        PIC X(6) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  ORD-LINES-SEL2-KEY        PIC X(6) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  ORD-LINES-REC1-COL1       PIC X(6) VALUE LOW-VALUES.
               15  ORD-LINES-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  ORD-LINES-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORD-LINES-TBL.
               15  DAT--60-1400 PIC X(1400) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORD-LINES-TBL.
               15  ORD-LINES-ROW OCCURS 20 INDEXED ORD-LINES-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  ORD-LINES--SELECT       PIC X.
                   88 ORD-LINES--SELECTED VALUE 'S'.
                 20  ORD-LINES--COLOR        PIC XX.
                 20  ORD-LINES--FONT         PIC X.
                 20  ORD-LINES--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  ORD-LINES--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  ORD-LINES--KEY          PIC X(6).
      *                         : Must not be low-values.
                 20  ORD-LINES-COL1           PIC X(6).
                 20  ORD-LINES-COL2           PIC X(10).
                 20  ORD-LINES-COL3           PIC X(24).
                 20  ORD-LINES-COL4           PIC X(5).
                 20  ORD-LINES-COL5           PIC S9(7)V9(2).


       01  ORDLIST-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ORD-LINES                      PIC 9(9) VALUE ZERO.
             88  ORD-LINES-NONE-SELECTED   VALUE ZERO.
      *
