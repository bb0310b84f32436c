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
      *:-            Panel Name: QVEINDEX    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 4229           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEINDEX-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEINDEX-1-HEADER.
             10  QVEINDEX-CURRENT-PANELSET.
               15  QVEINDEX-PANEL-NAME        PIC X(8) VALUE 'QVEINDEX'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEINDEX-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEINDEX-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEINDEX-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEINDEX-EVENT-INACTIVATED            VALUE 8901.
               88  QVEINDEX-EVENT-ACTIVATED              VALUE 8900.
               88  QVEINDEX-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEINDEX-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEINDEX-RESCAN                       VALUE 2.
               88  QVEINDEX-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 IX-PANEL-LIST-START-AT VALUE 5007.
               88 IX-PANEL-LIST-GET-NEXT VALUE 5001.
               88 IX-PANEL-LIST-GET-PRIOR VALUE -5001.
               88 IX-PANEL-LIST-SELECTION VALUE 5005.
               88 IX-PANEL-LIST-DBLCLICK VALUE -5005.
               88 IX-PANEL-LIST-EDITED VALUE 5003.
               88 IX-PANEL-LIST-CLICKCOL1 VALUE 5009.
               88 IX-PANEL-LIST-CLICKCOL2 VALUE 5011.
               88 IX-PANEL-LIST-CLICKCOL3 VALUE 5013.
               88 IX-PANEL-LIST-CLICKCOL4 VALUE 5015.
               88 IX-PANEL-LIST-CLICKCOL5 VALUE 5020.
               88 IX-PANEL-LIST-CLICKCOL6 VALUE 5022.
               88 IX-PANEL-LIST-CLICKCOL7 VALUE 5027.
               88 IX-PANEL-LIST-CLICKCOL8 VALUE 5032.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEINDEX-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEINDEX-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEINDEX-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEINDEX-DO-CLOSE                     VALUE 2.
               88  QVEINDEX-DO-MINIMIZE                  VALUE 3.
               88  QVEINDEX-DO-MAXIMIZE                  VALUE 4.
               88  QVEINDEX-DO-RESTORE                   VALUE 5.
               88  QVEINDEX-DO-ACTIVATE                  VALUE 6.
               88  QVEINDEX-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  QVEINDEX-DO-RETURN-IX-PANEL-LI        VALUE -1.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEINDEX-ACTIVATED-PANELSET.
               15  QVEINDEX-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEINDEX-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEINDEX-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEINDEX-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEINDEX-ACTIVE-FIELD-DATA.
               15  QVEINDEX-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEINDEX-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEINDEX-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEINDEX-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEINDEX-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEINDEX-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEINDEX-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEINDEX-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEINDEX-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEINDEX-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEINDEX-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEINDEX-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEINDEX-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEINDEX-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEINDEX-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEINDEX-SIZE-POSITION.
      *                         : In Pixels
               15  QVEINDEX-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEINDEX-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEINDEX-WIDTH            PIC S9(9) COMP-5 VALUE 467.
               15  QVEINDEX-HEIGHT           PIC S9(9) COMP-5 VALUE 223.

           05  QVEINDEX-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEINDEX-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      QVEINDEX-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEINDEX-ATTRIBUTE-TABLE.
               15  IX-PANEL-LIST-A.
                 20  IX-PANEL-LIST-P                  PIC X.
                 20  IX-PANEL-LIST-C                  PIC S9(4) COMP-5.
                 20  IX-PANEL-LIST-O                  PIC X.
                 20  IX-PANEL-LIST-M                  PIC X.
               15  IX-PANEL-COUNT-A.
                 20  IX-PANEL-COUNT-P                 PIC X.
                 20  IX-PANEL-COUNT-C                 PIC S9(4) COMP-5.
                 20  IX-PANEL-COUNT-O                 PIC X.
                 20  IX-PANEL-COUNT-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEINDEX-ATTRIBUTE-TABLE.
               15  QVEINDEX-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED QVEINDEX-IDX.
                 20  QVEINDEX-FIELD-PAINT             PIC X.
                 20  QVEINDEX-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEINDEX-FIELD-OPTION            PIC X.
                 20  QVEINDEX-FIELD-MISC              PIC X.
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
             10  QVEINDEX-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(11) VALUE
              'Panel Index'.
               15  M--RESCAN                         PIC X(16) VALUE
              'Rescan Directory'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0002                       PIC X(43) VALUE
              'Double Click a panel to open in the editor.'.
               15  C--CTL-0003                       PIC X(13) VALUE
              'Panels Found '.
               15  C--CTL-0005                       PIC X(16) VALUE
              'Rescan Directory'.
               15  C--CTL-0006                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Panel Name'.
               15  E--EXTRA-STRING-002               PIC X(11) VALUE
              'Panel Title'.
               15  E--EXTRA-STRING-003               PIC X(4) VALUE
              'Type'.
               15  E--EXTRA-STRING-004               PIC X(7) VALUE
              'Updated'.
               15  E--EXTRA-STRING-005               PIC X(15) VALUE
              'Memory Required'.
               15  E--EXTRA-STRING-006               PIC X(11) VALUE
              'WorkStation'.
               15  E--EXTRA-STRING-007               PIC X(9) VALUE
              'User Name'.
               15  E--EXTRA-STRING-008               PIC X(6) VALUE
              'Fields'.
               15  E--EXTRA-STRING-009               PIC X(23) VALUE
              'Problem Locating Panels'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEINDEX-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEINDEX-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEINDEX-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEINDEX-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEINDEX-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEINDEX-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEINDEX-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF840400000D02000002008D010000D90C000012000000858701' &
            X'0000B80381AE0381AE27C232010000320100003801000044010000' &
            X'680100007401000074010000AA010000B6010000B60100001C03'.
           05  FILLER                                PIC X(80) VALUE
            X'00001C030000F402000082040000820400008204000082042E8101' &
            X'03812B0381010383060002038102038109038116038116088808C8' &
            X'00D3010000DF1781022F810103830B000C038310001C03810607'.
           05  FILLER                                PIC X(80) VALUE
            X'812203832B004D03810D07815A038310006A0381060D817003830A' &
            X'007A03830B00850383040089038307009003830F009F03830B00AA' &
            X'03830900B303830600B90381170D811007810103830900010381'.
           05  FILLER                                PIC X(80) VALUE
            X'080381080385C3010000AA03840D0081500D834100071181080381' &
            X'B80381C8038108058201500F81071181080381C803813403810805' &
            X'8201500F810107810A038309000203813E0381C603812C03810C'.
           05  FILLER                                PIC X(80) VALUE
            X'0384800081580D834100080F8701002C010000C403815003810E05' &
            X'8201500F81080F87020082010000C403814903810E058201500F83' &
            X'38310211833831011589D90C000002004C004C03FA1100BD0008'.
           05  FILLER                                PIC X(80) VALUE
            X'0089138F138B138D13090041000A00080041000100300000911312' &
            X'00500041000200740000931362000F004100030038000095137100' &
            X'0B00410004002E000097137C000700410005002800029C138300'.
           05  FILLER                                PIC X(45) VALUE
            X'0F00410006003800009E1392001E00410007003C0000A313B00004' &
            X'00410008001C0002A8135B81207F83000000'.


       01  QVEINDEX-3.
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
      *                         : IX-PANEL-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 IX-PANEL-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  IX-PANEL-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  IX-PANEL-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  IX-PANEL-LIST-RESET            VALUE 'R'.
               15  IX-PANEL-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  IX-PANEL-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  IX-PANEL-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  IX-PANEL-LIST-ICON             VALUE '1'.
                 88  IX-PANEL-LIST-SMALL-ICON       VALUE '2'.
                 88  IX-PANEL-LIST-LIST             VALUE '3'.
                 88  IX-PANEL-LIST-REPORT           VALUE '4'.
                 88  IX-PANEL-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  IX-PANEL-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  IX-PANEL-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  IX-PANEL-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  IX-PANEL-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  IX-PANEL-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  IX-PANEL-LIST-SCROLL-X          PIC X(9) VALUE
                                              HIGH-VALUES.
               88  IX-PANEL-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES IX-PANEL-LIST-SCROLL-X.
               15  IX-PANEL-LIST-SCROLL-TO-KEY   PIC X(9).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in IX-PANEL-LIST
             10  IX-PANEL-LIST-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  IX-PANEL-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  IX-PANEL-LIST-GET-FROM-KEY     PIC X(9)
                                              VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  IX-PANEL-LIST-TOP-OF-LIST-KEY  PIC X(9)
                                              VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  IX-PANEL-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  IX-PANEL-LIST-SEL1-KEY        PIC X(9)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  IX-PANEL-LIST-SEL2-KEY        PIC X(9)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  IX-PANEL-LIST-REC1-COL1       PIC X(8)
                                              VALUE LOW-VALUES.
               15  IX-PANEL-LIST-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  IX-PANEL-LIST-MAX PIC 9(4) COMP-5 VALUE 17.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  IX-PANEL-LIST-TBL.
               15  DAT--77-3213 PIC X(3213) VALUE LOW-VALUES.
             10  FILLER REDEFINES IX-PANEL-LIST-TBL.
               15  IX-PANEL-LIST-ROW OCCURS 17 INDEXED
                                          IX-PANEL-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  IX-PANEL-LIST--SELECT       PIC X.
                   88 IX-PANEL-LIST--SELECTED VALUE 'S'.
                 20  IX-PANEL-LIST--COLOR        PIC XX.
                 20  IX-PANEL-LIST--FONT         PIC X.
                 20  IX-PANEL-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  IX-PANEL-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  IX-PANEL-LIST--KEY          PIC X(9).
      *                         : Must not be low-values.
                 20  IX-PANEL-LIST-COL1           PIC X(8).
                 20  IX-PANEL-LIST-COL2           PIC X(80).
                 20  IX-PANEL-LIST-COL3           PIC X(15).
                 20  IX-PANEL-LIST-COL4           PIC X(11).
                 20  IX-PANEL-LIST-COL5           PIC X(7).
                 20  IX-PANEL-LIST-COL6           PIC X(15).
                 20  IX-PANEL-LIST-COL7           PIC X(30).
                 20  IX-PANEL-LIST-COL8           PIC X(4).


       01  QVEINDEX-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  IX-PANEL-LIST                  PIC 9(9) VALUE ZERO.
             88  IX-PANEL-LIST-NONE-SELECTED   VALUE ZERO.
           05  IX-PANEL-COUNT                 PIC X(9) VALUE SPACE.
      *
