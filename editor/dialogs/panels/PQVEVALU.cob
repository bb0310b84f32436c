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
      *:-            Panel Name: PQVEVALU    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 17079          *
      *:-            RuntimeRev: 9           Fields...: 3              *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEVALU-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEVALU-1-HEADER.
             10  PQVEVALU-CURRENT-PANELSET.
               15  PQVEVALU-PANEL-NAME        PIC X(8) VALUE 'PQVEVALU'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEVALU-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEVALU-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEVALU-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEVALU-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEVALU-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEVALU-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEVALU-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEVALU-DELETE                       VALUE 1.
               88  PQVEVALU-UPDATE                       VALUE 2.
               88  PQVEVALU-ADD                          VALUE 3.
               88  PQVEVALU-DONE                         VALUE 4.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEVALU-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 VALU-LIST-B                    VALUE -4002.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEVALU-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEVALU-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEVALU-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEVALU-DO-CLOSE                     VALUE 2.
               88  PQVEVALU-DO-MINIMIZE                  VALUE 3.
               88  PQVEVALU-DO-MAXIMIZE                  VALUE 4.
               88  PQVEVALU-DO-RESTORE                   VALUE 5.
               88  PQVEVALU-DO-ACTIVATE                  VALUE 6.
               88  PQVEVALU-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEVALU-ACTIVATED-PANELSET.
               15  PQVEVALU-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEVALU-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEVALU-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEVALU-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 3.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEVALU-ACTIVE-FIELD-DATA.
               15  PQVEVALU-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEVALU-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEVALU-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEVALU-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEVALU-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEVALU-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEVALU-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEVALU-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEVALU-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEVALU-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEVALU-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEVALU-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEVALU-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEVALU-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEVALU-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEVALU-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEVALU-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEVALU-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEVALU-WIDTH            PIC S9(9) COMP-5 VALUE 340.
               15  PQVEVALU-HEIGHT           PIC S9(9) COMP-5 VALUE 188.

           05  PQVEVALU-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEVALU-ATTRIBUTE-TABLE PIC X(15) VALUE LOW-VALUES.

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
      *                         :      PQVEVALU-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEVALU-ATTRIBUTE-TABLE.
               15  VALU-SELECTED-VALUE-A.
                 20  VALU-SELECTED-VALUE-P            PIC X.
                 20  VALU-SELECTED-VALUE-C            PIC S9(4) COMP-5.
                 20  VALU-SELECTED-VALUE-O            PIC X.
                 20  VALU-SELECTED-VALUE-M            PIC X.
               15  VALU-LIST-A.
                 20  VALU-LIST-P                      PIC X.
                 20  VALU-LIST-C                      PIC S9(4) COMP-5.
                 20  VALU-LIST-O                      PIC X.
                 20  VALU-LIST-M                      PIC X.
               15  VALU-SPACES-LEGAL-A.
                 20  VALU-SPACES-LEGAL-P              PIC X.
                 20  VALU-SPACES-LEGAL-C              PIC S9(4) COMP-5.
                 20  VALU-SPACES-LEGAL-O              PIC X.
                 20  VALU-SPACES-LEGAL-M              PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEVALU-ATTRIBUTE-TABLE.
               15  PQVEVALU-ATTRIBUTE-BLOCK
                                       OCCURS 3 INDEXED PQVEVALU-IDX.
                 20  PQVEVALU-FIELD-PAINT             PIC X.
                 20  PQVEVALU-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEVALU-FIELD-OPTION            PIC X.
                 20  PQVEVALU-FIELD-MISC              PIC X.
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
             10  PQVEVALU-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(25) VALUE
              'Data Value Specifications'.
               15  M--DELETE                         PIC X(15) VALUE
              'Delete Selected'.
               15  M--UPDATE                         PIC X(21) VALUE
              'Update Selected Entry'.
               15  M--ADD                            PIC X(7) VALUE
              'Add New'.
               15  M--DONE                           PIC X(4) VALUE
              'Done'.
               15  C--CTL-0001                       PIC X(123) VALUE
              'Values listed in your Listbox or Combobox may be prede' &
              'fined here, or you may load them from within your prog' &
              'ram at runtime.'.
               15  C--CTL-0003                       PIC X(173) VALUE
              'To EDIT entries, Select the entry from the  list at le' &
              'ft.  Value will appear below.  Change the content and ' &
              'press Update.  To Add, enter a new value below and pre' &
              'ss Add New.'.
               15  C--CTL-0004                       PIC X(43) VALUE
              'Current Limits: 150 entries 100 bytes each.'.
               15  C--CTL-0005                       PIC X(14) VALUE
              'Selected Value'.
               15  C--VALU-SPACES-LEGAL              PIC X(24) VALUE
              'Spaces are a legal value'.
               15  C--CTL-0008                       PIC X(15) VALUE
              'Delete Selected'.
               15  C--CTL-0009                       PIC X(21) VALUE
              'Update Selected Entry'.
               15  C--CTL-0010                       PIC X(7) VALUE
              'Add New'.
               15  C--CTL-0011                       PIC X(4) VALUE
              'Done'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEVALU-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEVALU-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEVALU-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEVALU-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEVALU-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEVALU-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEVALU-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF6B040000000000000200B3020000303B000069000000AD0200' &
            X'00BD000000AE000000AE0000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'32010000380100005001000092010000A4010000A4010000A40100' &
            X'00BC010000BC010000530400005304000003040000690400006904' &
            X'0000690400006904000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'0001000000AD000000010000000B00030000000400000000000000' &
            X'1700000017000000000000000008C80054010000BC0000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000040000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000100000019001A0000000F002900'.
           05  FILLER                                PIC X(80) VALUE
            X'000015003E0000000700450000000400490000007B000000000000' &
            X'00C4000000AD00710100002B009C0100000E00000000000000AA01' &
            X'00001800C20100000F00D10100001500E60100000700ED010000'.
           05  FILLER                                PIC X(80) VALUE
            X'040000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000007000000000000000000' &
            X'0000000000000000080000000600000044010000100000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'015000000000000000000000000000000005000000000000006500' &
            X'0000040002000000080000001A000000CC000000640000000100A1' &
            X'5000000000000000000000000200410007000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000DC0000001A0000007000000038000000000001' &
            X'500000000000000000000000000000000700000000000000000000' &
            X'00000000000000DC0000005A0000007000000010000000000001'.
           05  FILLER                                PIC X(80) VALUE
            X'500000000000000000000000000000000700000000000000000000' &
            X'000000000000000800000080000000640000000800000000000150' &
            X'0000000000000000000000000000000100000000000000010000'.
           05  FILLER                                PIC X(80) VALUE
            X'00640001000000080000008A000000440100000C00000080008150' &
            X'000000000000000000000000004100020000000000000069000000' &
            X'010003000000080000009A000000A00000000A00000003000150'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000004100080000000000000000000000' &
            X'00000000010008000000A80000004C0000000E0000000000015000' &
            X'0000000000000000000000000000080000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000002005A000000A8000000500000000E0000000100015000' &
            X'000000000000000000000000000008000000000000000000000000' &
            X'0000000300B0000000A80000004C0000000E0000000000015000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000008000000000000000000000000' &
            X'000000040002010000A80000004A0000000E000000000001500000' &
            X'0000000000000000000000000038310100000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000003831020000000000000000000000000000000000' &
            X'383103000000000000000000000000000000000038310400000000' &
            X'0000000000000000000000000000000000303B00000000020098'.
           05  FILLER                                PIC X(11) VALUE
            X'0000009600640041000000'.


       01  PQVEVALU-3.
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
      *                         : VALU-LIST
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 VALU-LIST-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  VALU-LIST-MAX PIC 9(4) COMP-5 VALUE 150.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  VALU-LIST-SELS VALUE LOW-VALUES.
               15  VALU-LIST-SEL OCCURS 150 INDEXED VALU-LIST-SDX PIC X.
                 88 VALU-LIST-SELECTED VALUE 'S'.
                 88 VALU-LIST-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  VALU-LIST-TBL.
               15  DAT--153-15000 PIC X(15000) VALUE LOW-VALUES.
             10  FILLER REDEFINES VALU-LIST-TBL.
               15  VALU-LIST-ITM OCCURS 150 INDEXED VALU-LIST-IDX.
                 20  VALU-LIST-VAL          PIC X(0100).


       01  PQVEVALU-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  VALU-SELECTED-VALUE            PIC X(100) VALUE SPACE.
           05  VALU-LIST                      PIC 9(4) VALUE ZERO.
             88  VALU-LIST-NONE-SELECTED   VALUE ZERO.

           05  VALU-SPACES-LEGAL              PIC 9 VALUE 0.
               88 VALU-SPACES-LEGAL-ON  VALUE 1.
               88 VALU-SPACES-LEGAL-OFF VALUE 0.
      *
