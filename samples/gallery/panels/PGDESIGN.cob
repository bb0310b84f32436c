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
      *:-            Panel Name: PGDESIGN    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2421           *
      *:-            RuntimeRev: 9           Fields...: 12             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGDESIGN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGDESIGN-1-HEADER.
             10  PGDESIGN-CURRENT-PANELSET.
               15  PGDESIGN-PANEL-NAME        PIC X(8) VALUE 'PGDESIGN'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGDESIGN-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGDESIGN-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PGDESIGN-EVENT-AUTO-RETURN            VALUE 0.
               88  PGDESIGN-EVENT-INACTIVATED            VALUE 8901.
               88  PGDESIGN-EVENT-ACTIVATED              VALUE 8900.
               88  PGDESIGN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGDESIGN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGDESIGN-OK                           VALUE 1.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PGDESIGN-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CUSTOMER-PICTURE-I             VALUE -6009.
               88  PGDESIGN-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 ORDER-PICK-S                   VALUE 6011.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGDESIGN-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGDESIGN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGDESIGN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGDESIGN-DO-CLOSE                     VALUE 2.
               88  PGDESIGN-DO-MINIMIZE                  VALUE 3.
               88  PGDESIGN-DO-MAXIMIZE                  VALUE 4.
               88  PGDESIGN-DO-RESTORE                   VALUE 5.
               88  PGDESIGN-DO-ACTIVATE                  VALUE 6.
               88  PGDESIGN-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PGDESIGN-DO-RETURN-ORDER-LIST        VALUE -10.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGDESIGN-ACTIVATED-PANELSET.
               15  PGDESIGN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGDESIGN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGDESIGN-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PGDESIGN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 12.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGDESIGN-ACTIVE-FIELD-DATA.
               15  PGDESIGN-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PGDESIGN-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGDESIGN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGDESIGN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGDESIGN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGDESIGN-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGDESIGN-MESSAGE-BEEP-RED             VALUE 41.
               88  PGDESIGN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGDESIGN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGDESIGN-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGDESIGN-MESSAGE-SILENT-RED           VALUE 51.
               88  PGDESIGN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGDESIGN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGDESIGN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGDESIGN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGDESIGN-SIZE-POSITION.
      *                         : In Pixels
               15  PGDESIGN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGDESIGN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGDESIGN-WIDTH            PIC S9(9) COMP-5 VALUE 300.
               15  PGDESIGN-HEIGHT           PIC S9(9) COMP-5 VALUE 204.

           05  PGDESIGN-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGDESIGN-ATTRIBUTE-TABLE PIC X(60) VALUE LOW-VALUES.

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
      *                         :      PGDESIGN-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGDESIGN-ATTRIBUTE-TABLE.
               15  CUSTOMER-NAME-A.
                 20  CUSTOMER-NAME-P                  PIC X.
                 20  CUSTOMER-NAME-C                  PIC S9(4) COMP-5.
                 20  CUSTOMER-NAME-O                  PIC X.
                 20  CUSTOMER-NAME-M                  PIC X.
               15  CUSTOMER-ACTIVE-A.
                 20  CUSTOMER-ACTIVE-P                PIC X.
                 20  CUSTOMER-ACTIVE-C                PIC S9(4) COMP-5.
                 20  CUSTOMER-ACTIVE-O                PIC X.
                 20  CUSTOMER-ACTIVE-M                PIC X.
               15  CUSTOMER-RETAIL-A.
                 20  CUSTOMER-RETAIL-P                PIC X.
                 20  CUSTOMER-RETAIL-C                PIC S9(4) COMP-5.
                 20  CUSTOMER-RETAIL-O                PIC X.
                 20  CUSTOMER-RETAIL-M                PIC X.
               15  CUSTOMER-NOTES-A.
                 20  CUSTOMER-NOTES-P                 PIC X.
                 20  CUSTOMER-NOTES-C                 PIC S9(4) COMP-5.
                 20  CUSTOMER-NOTES-O                 PIC X.
                 20  CUSTOMER-NOTES-M                 PIC X.
               15  CUSTOMER-TOWN-A.
                 20  CUSTOMER-TOWN-P                  PIC X.
                 20  CUSTOMER-TOWN-C                  PIC S9(4) COMP-5.
                 20  CUSTOMER-TOWN-O                  PIC X.
                 20  CUSTOMER-TOWN-M                  PIC X.
               15  CUSTOMER-COLOUR-A.
                 20  CUSTOMER-COLOUR-P                PIC X.
                 20  CUSTOMER-COLOUR-C                PIC S9(4) COMP-5.
                 20  CUSTOMER-COLOUR-O                PIC X.
                 20  CUSTOMER-COLOUR-M                PIC X.
               15  ORDER-TREE-A.
                 20  ORDER-TREE-P                     PIC X.
                 20  ORDER-TREE-C                     PIC S9(4) COMP-5.
                 20  ORDER-TREE-O                     PIC X.
                 20  ORDER-TREE-M                     PIC X.
               15  ORDER-LIST-A.
                 20  ORDER-LIST-P                     PIC X.
                 20  ORDER-LIST-C                     PIC S9(4) COMP-5.
                 20  ORDER-LIST-O                     PIC X.
                 20  ORDER-LIST-M                     PIC X.
               15  CUSTOMER-PICTURE-A.
                 20  CUSTOMER-PICTURE-P               PIC X.
                 20  CUSTOMER-PICTURE-C               PIC S9(4) COMP-5.
                 20  CUSTOMER-PICTURE-O               PIC X.
                 20  CUSTOMER-PICTURE-M               PIC X.
               15  ORDER-MONTH-A.
                 20  ORDER-MONTH-P                    PIC X.
                 20  ORDER-MONTH-C                    PIC S9(4) COMP-5.
                 20  ORDER-MONTH-O                    PIC X.
                 20  ORDER-MONTH-M                    PIC X.
               15  ORDER-PICK-A.
                 20  ORDER-PICK-P                     PIC X.
                 20  ORDER-PICK-C                     PIC S9(4) COMP-5.
                 20  ORDER-PICK-O                     PIC X.
                 20  ORDER-PICK-M                     PIC X.
               15  ORDER-PROGRESS-A.
                 20  ORDER-PROGRESS-P                 PIC X.
                 20  ORDER-PROGRESS-C                 PIC S9(4) COMP-5.
                 20  ORDER-PROGRESS-O                 PIC X.
                 20  ORDER-PROGRESS-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGDESIGN-ATTRIBUTE-TABLE.
               15  PGDESIGN-ATTRIBUTE-BLOCK
                                       OCCURS 12 INDEXED PGDESIGN-IDX.
                 20  PGDESIGN-FIELD-PAINT             PIC X.
                 20  PGDESIGN-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PGDESIGN-FIELD-OPTION            PIC X.
                 20  PGDESIGN-FIELD-MISC              PIC X.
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
             10  PGDESIGN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(28) VALUE
              'Gallery: one of each control'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  C--CTL-0001                       PIC X(4) VALUE
              'Name'.
               15  C--CUSTOMER-ACTIVE                PIC X(7) VALUE
              '&Active'.
               15  C--CUSTOMER-RETAIL                PIC X(7) VALUE
              '&Retail'.
               15  C--CTL-0008                       PIC X(6) VALUE
              'Orders'.
               15  C--CTL-0017                       PIC X(8) VALUE
              'Coloured'.
               15  C--CTL-0018                       PIC X(2) VALUE
              'OK'.
               15  E--EXTRA-STRING-001               PIC X(4) VALUE
              'Item'.
               15  E--EXTRA-STRING-002               PIC X(3) VALUE
              'Qty'.
               15  E--EXTRA-STRING-003               PIC X(4) VALUE
              'Note'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGDESIGN-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PGDESIGN-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGDESIGN-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PGDESIGN-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGDESIGN-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGDESIGN-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PGDESIGN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF100800007E03000002003B0100009903000023010000853501' &
            X'0000EA0381AE0381AE27C23201000032010000380100003E010000' &
            X'AA010000F2010000F2010000040200000A0200000A020000D805'.
           05  FILLER                                PIC X(80) VALUE
            X'0000D8050000C4050000CA070000CA070000CA070000FE07038108' &
            X'2A810103811C038101038312000C03810103810303812403812408' &
            X'8808C8002C010000CC0D8306000D058301000105810229810103'.
           05  FILLER                                PIC X(80) VALUE
            X'831C001D038302001F038104078123038307002A03810713813103' &
            X'8106318137038308003F0381024981410383040045038303004803' &
            X'810407810711810803810803812803810A058201500A81010481'.
           05  FILLER                                PIC X(80) VALUE
            X'01078101038314000103813403810803815003810C038480008150' &
            X'0D83410002078115038301000203818C03810803814603810A0384' &
            X'030001500D8341000407811603830100030381DC038108038146'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384090003500D834100030781170383C800040381080381' &
            X'1A03817C03811E03844410A1500D834100050781DF038304000503' &
            X'818C03811A03814603812803840100A1500D8341000603811603'.
           05  FILLER                                PIC X(80) VALUE
            X'81E303830C00060381DC03811A0381460381320384420021500D83' &
            X'41000A11810803813E03817C03813C0384070001500F811103812A' &
            X'0381EF038304000703811003814A03816C038128038407008150'.
           05  FILLER                                PIC X(80) VALUE
            X'0D8341001003814F0381F3038309000803818C03815C0381960381' &
            X'280384010081500D834100090385B5010000FC0383140009038108' &
            X'03818003812803811E03840E0001500D83410014038BDD010000'.
           05  FILLER                                PIC X(80) VALUE
            X'1001000005000A03813803818003813C03810C0384800081500D83' &
            X'4100160787150100000C000B03813803819203813C03810E058201' &
            X'500D8341001707872101000003000C03818C03818A0381640381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A058281500D8341001211818C03819A038164038102058201500F' &
            X'81131181FA03818A03810203811E058201500F810711818C03814E' &
            X'03813C03810A05820150088201020581080F830100E60381B603'.
           05  FILLER                                PIC X(80) VALUE
            X'813C03810E0384010001500F833831011581680583020008038706' &
            X'0010004100680381360583020006038504000C009E0381C2058302' &
            X'000A0385080017001403814C089141004100600100001F020000'.
           05  FILLER                                PIC X(80) VALUE
            X'02003F003F03850A00300003098D0400410005001400410001003C' &
            X'049819000400390002001E000200001D000A00410003003200037F' &
            X'7F49857F0300001A05830200060386040005002D0D0782BC0206'.
           05  FILLER                                PIC X(14) VALUE
            X'865461686F6D612484A0FFFFFF08'.


       01  PGDESIGN-3.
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
      *                         : CUSTOMER-TOWN
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CUSTOMER-TOWN-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CUSTOMER-TOWN-MAX PIC 9(4) COMP-5 VALUE 6.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CUSTOMER-TOWN-SELS VALUE LOW-VALUES.
               15  CUSTOMER-TOWN-SEL OCCURS 6 INDEXED CUSTOMER-TOWN-SDX
                                           PIC X.
                 88 CUSTOMER-TOWN-SELECTED VALUE 'S'.
                 88 CUSTOMER-TOWN-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUSTOMER-TOWN-TBL.
               15  DAT--9-32 PIC X(32) VALUE
                                                 'Bergen          Oslo'.
               15  DAT--41-64 PIC X(64) VALUE LOW-VALUES.
             10  FILLER REDEFINES CUSTOMER-TOWN-TBL.
               15  CUSTOMER-TOWN-ITM OCCURS 6 INDEXED CUSTOMER-TOWN-IDX.
                 20  CUSTOMER-TOWN-VAL          PIC X(16).

      *
      *                         :---------------------------------------
      *                         : For the Combobox Control named
      *                         : CUSTOMER-COLOUR
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CUSTOMER-COLOUR-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CUSTOMER-COLOUR-MAX PIC 9(4) COMP-5 VALUE 4.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CUSTOMER-COLOUR-SELS VALUE LOW-VALUES.
               15  CUSTOMER-COLOUR-SEL OCCURS 4 INDEXED
                                           CUSTOMER-COLOUR-SDX PIC X.
                 88 CUSTOMER-COLOUR-SELECTED VALUE 'S'.
                 88 CUSTOMER-COLOUR-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CUSTOMER-COLOUR-TBL.
               15  DAT--111-24 PIC X(24) VALUE
                                                     'Red         Blue'.
               15  DAT--135-24 PIC X(24) VALUE LOW-VALUES.
             10  FILLER REDEFINES CUSTOMER-COLOUR-TBL.
               15  CUSTOMER-COLOUR-ITM OCCURS 4 INDEXED
                                          CUSTOMER-COLOUR-IDX.
                 20  CUSTOMER-COLOUR-VAL PIC X(12).

      *
      *                         :---------------------------------------
      *                         : For the Treeview Control named
      *                         : ORDER-TREE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 ORDER-TREE-TREEVIEW.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ORDER-TREE-MAX PIC 9(4) COMP-5 VALUE 8.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  ORDER-TREE-SELS VALUE LOW-VALUES.
               15  ORDER-TREE-SEL OCCURS 8 INDEXED ORDER-TREE-SDX PIC X.
                 88 ORDER-TREE-SELECTED VALUE 'S'.
                 88 ORDER-TREE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDER-TREE-TBL.
               15  DAT--169-184 PIC X(184) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDER-TREE-TBL.
               15  ORDER-TREE-ITM OCCURS 8 INDEXED ORDER-TREE-IDX.
                 20  ORDER-TREE-EXPAND       PIC X.
                   88  ORDER-TREE-EXPANDED   VALUE 'E'.
                   88  ORDER-TREE-COLLAPSED  VALUE LOW-VALUE.
                 20  ORDER-TREE-LEVEL        PIC 9(4) COMP-5.
                 20  ORDER-TREE-VAL          PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : ORDER-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 ORDER-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  ORDER-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  ORDER-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  ORDER-LIST-RESET            VALUE 'R'.
               15  ORDER-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  ORDER-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  ORDER-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  ORDER-LIST-ICON             VALUE '1'.
                 88  ORDER-LIST-SMALL-ICON       VALUE '2'.
                 88  ORDER-LIST-LIST             VALUE '3'.
                 88  ORDER-LIST-REPORT           VALUE '4'.
                 88  ORDER-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  ORDER-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  ORDER-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  ORDER-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  ORDER-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  ORDER-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  ORDER-LIST-SCROLL-X          PIC X(4) VALUE
                                              HIGH-VALUES.
               88  ORDER-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES ORDER-LIST-SCROLL-X.
               15  ORDER-LIST-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in ORDER-LIST
             10  ORDER-LIST-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  ORDER-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  ORDER-LIST-GET-FROM-KEY     PIC X(4) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  ORDER-LIST-TOP-OF-LIST-KEY  PIC X(4) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  ORDER-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  ORDER-LIST-SEL1-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  ORDER-LIST-SEL2-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  ORDER-LIST-REC1-COL1       PIC X(20)
                                              VALUE LOW-VALUES.
               15  ORDER-LIST-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  ORDER-LIST-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDER-LIST-TBL.
               15  DAT--416-480 PIC X(480) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDER-LIST-TBL.
               15  ORDER-LIST-ROW OCCURS 10 INDEXED ORDER-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  ORDER-LIST--SELECT       PIC X.
                   88 ORDER-LIST--SELECTED VALUE 'S'.
                 20  ORDER-LIST--COLOR        PIC XX.
                 20  ORDER-LIST--FONT         PIC X.
                 20  ORDER-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  ORDER-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  ORDER-LIST--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  ORDER-LIST-COL1           PIC X(20).
                 20  ORDER-LIST-COL2           PIC X(4).
                 20  ORDER-LIST-COL3           PIC X(10).

      *
      *                         :---------------------------------------
      *                         : For the Validated Edit Control named
      *                         : ORDER-MONTH
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : Validation of user data entry.
      *                         :---------------------------------------
           05 ORDER-MONTH-VALIDATE.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ORDER-MONTH-MAX PIC 9(4) COMP-5 VALUE 4.
             10  FILLER        PIC X(4) VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDER-MONTH-TBL.
               15  DAT--902-5 PIC X(5) VALUE
                                                                '01-12'.
               15  DAT--907-15 PIC X(15) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDER-MONTH-TBL.
               15  ORDER-MONTH-ITM OCCURS 4 INDEXED ORDER-MONTH-IDX
                                          PIC X(5).


       01  PGDESIGN-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CUSTOMER-NAME                  PIC X(20) VALUE 'Smith'.

           05  CUSTOMER-ACTIVE                PIC 9 VALUE 0.
               88 CUSTOMER-ACTIVE-ON  VALUE 1.
               88 CUSTOMER-ACTIVE-OFF VALUE 0.

           05  CUSTOMER-RETAIL                PIC 9 VALUE 0.
               88 CUSTOMER-RETAIL-ON  VALUE 1.
               88 CUSTOMER-RETAIL-OFF VALUE 0.
           05  CUSTOMER-NOTES                 PIC X(200) VALUE SPACE.
           05  CUSTOMER-TOWN                  PIC 9(4) VALUE ZERO.
             88  CUSTOMER-TOWN-NONE-SELECTED   VALUE ZERO.
           05  CUSTOMER-COLOUR                PIC X(12) VALUE SPACE.
           05  ORDER-TREE                     PIC 9(4) VALUE ZERO.
           05  ORDER-LIST                     PIC 9(9) VALUE ZERO.
             88  ORDER-LIST-NONE-SELECTED   VALUE ZERO.
           05  CUSTOMER-PICTURE               PIC X(20) VALUE SPACE.
           05  ORDER-MONTH                    PIC X(5) VALUE SPACE.
           05  ORDER-PICK                     PIC X(12) VALUE
                                              'Pick one'.
           05  ORDER-PROGRESS                 PIC 9(3) VALUE 40.
      *
