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
      *:-            Panel Name: PBRUSERS    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1849           *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PBRUSERS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PBRUSERS-1-HEADER.
             10  PBRUSERS-CURRENT-PANELSET.
               15  PBRUSERS-PANEL-NAME        PIC X(8) VALUE 'PBRUSERS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PBRUSERS-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PBRUSERS-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PBRUSERS-EVENT-AUTO-RETURN            VALUE 0.
               88  PBRUSERS-EVENT-INACTIVATED            VALUE 8901.
               88  PBRUSERS-EVENT-ACTIVATED              VALUE 8900.
               88  PBRUSERS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PBRUSERS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PBRUSERS-SELECT                       VALUE 2.
               88  PBRUSERS-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 PICK-USERS-START-AT VALUE 5007.
               88 PICK-USERS-GET-NEXT VALUE 5001.
               88 PICK-USERS-GET-PRIOR VALUE -5001.
               88 PICK-USERS-SELECTION VALUE 5005.
               88 PICK-USERS-DBLCLICK VALUE -5005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PBRUSERS-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PBRUSERS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PBRUSERS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PBRUSERS-DO-CLOSE                     VALUE 2.
               88  PBRUSERS-DO-MINIMIZE                  VALUE 3.
               88  PBRUSERS-DO-MAXIMIZE                  VALUE 4.
               88  PBRUSERS-DO-RESTORE                   VALUE 5.
               88  PBRUSERS-DO-ACTIVATE                  VALUE 6.
               88  PBRUSERS-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PBRUSERS-DO-RETURN-PICK-USERS        VALUE -1.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PBRUSERS-ACTIVATED-PANELSET.
               15  PBRUSERS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PBRUSERS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PBRUSERS-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PBRUSERS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PBRUSERS-ACTIVE-FIELD-DATA.
               15  PBRUSERS-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PBRUSERS-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PBRUSERS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PBRUSERS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PBRUSERS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PBRUSERS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PBRUSERS-MESSAGE-BEEP-RED             VALUE 41.
               88  PBRUSERS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PBRUSERS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PBRUSERS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PBRUSERS-MESSAGE-SILENT-RED           VALUE 51.
               88  PBRUSERS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PBRUSERS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PBRUSERS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PBRUSERS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PBRUSERS-SIZE-POSITION.
      *                         : In Pixels
               15  PBRUSERS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PBRUSERS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PBRUSERS-WIDTH            PIC S9(9) COMP-5 VALUE 236.
               15  PBRUSERS-HEIGHT           PIC S9(9) COMP-5 VALUE 178.

           05  PBRUSERS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PBRUSERS-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PBRUSERS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PBRUSERS-ATTRIBUTE-TABLE.
               15  PICK-USERS-A.
                 20  PICK-USERS-P                     PIC X.
                 20  PICK-USERS-C                     PIC S9(4) COMP-5.
                 20  PICK-USERS-O                     PIC X.
                 20  PICK-USERS-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PBRUSERS-ATTRIBUTE-TABLE.
               15  PBRUSERS-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PBRUSERS-IDX.
                 20  PBRUSERS-FIELD-PAINT             PIC X.
                 20  PBRUSERS-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PBRUSERS-FIELD-OPTION            PIC X.
                 20  PBRUSERS-FIELD-MISC              PIC X.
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
             10  PBRUSERS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Registered Users'.
               15  M--SELECT                         PIC X(6) VALUE
              'Select'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0002                       PIC X(6) VALUE
              'Select'.
               15  C--CTL-0003                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(9) VALUE
              'Last name'.
               15  E--EXTRA-STRING-002               PIC X(10) VALUE
              'First name'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PBRUSERS-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PBRUSERS-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PBRUSERS-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PBRUSERS-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PBRUSERS-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PBRUSERS-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PBRUSERS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFA30300003E0100000200F4000000FE0400000900000081EE03' &
            X'81B30381AE0381AE27C23201000032010000380100004401000056' &
            X'0100005C0100005C0100006801000074010000740100003B0200'.
           05  FILLER                                PIC X(80) VALUE
            X'003B02000013020000A1030000A1030000A1030000A1032E810103' &
            X'8110038101038303000103810203810203810B03810B088408C800' &
            X'EC0381B21781022F81010383100011038306001703810607811D'.
           05  FILLER                                PIC X(80) VALUE
            X'0383060023038106078129038309003203810A0D81100781010383' &
            X'0900010381080381080381DC03818C0384010081500D834100080F' &
            X'8301000803819C03813403810E0384010001500F81080F830200'.
           05  FILLER                                PIC X(78) VALUE
            X'4203819C03813403810E058201500F8338310211833831011589FE' &
            X'0400000200990099039B0F004B00020089138F1300008D13140041' &
            X'0015001E004100010078048933000F0041000200507F7F32'.


       01  PBRUSERS-3.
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
      *                         : PICK-USERS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 PICK-USERS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  PICK-USERS-COMMANDS.
      *                         : These return low-values after call.
               15  PICK-USERS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  PICK-USERS-RESET            VALUE 'R'.
               15  PICK-USERS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  PICK-USERS-TOGGLES.
      *                         : Change to other listview styles
               15  PICK-USERS-VIEW            PIC X VALUE LOW-VALUES.
                 88  PICK-USERS-ICON             VALUE '1'.
                 88  PICK-USERS-SMALL-ICON       VALUE '2'.
                 88  PICK-USERS-LIST             VALUE '3'.
                 88  PICK-USERS-REPORT           VALUE '4'.
                 88  PICK-USERS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  PICK-USERS-CACHING        PIC X VALUE LOW-VALUES.
                 88  PICK-USERS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  PICK-USERS-PRELOAD-CACHE       VALUE 'P'.
                 88  PICK-USERS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  PICK-USERS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  PICK-USERS-SCROLL-X          PIC X(20) VALUE
                                              HIGH-VALUES.
               88  PICK-USERS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES PICK-USERS-SCROLL-X.
               15  PICK-USERS-SCROLL-TO-KEY   PIC X(20).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in PICK-USERS
             10  PICK-USERS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  PICK-USERS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  PICK-USERS-GET-FROM-KEY     PIC X(20) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  PICK-USERS-TOP-OF-LIST-KEY  PIC X(20) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  PICK-USERS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  PICK-USERS-SEL1-KEY        PIC X(20)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  PICK-USERS-SEL2-KEY        PIC X(20)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  PICK-USERS-REC1-COL1       PIC X(30)
                                              VALUE LOW-VALUES.
               15  PICK-USERS-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  PICK-USERS-MAX PIC 9(4) COMP-5 VALUE 15.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PICK-USERS-TBL.
               15  DAT--154-1125 PIC X(1125) VALUE LOW-VALUES.
             10  FILLER REDEFINES PICK-USERS-TBL.
               15  PICK-USERS-ROW OCCURS 15 INDEXED PICK-USERS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  PICK-USERS--SELECT       PIC X.
                   88 PICK-USERS--SELECTED VALUE 'S'.
                 20  PICK-USERS--COLOR        PIC XX.
                 20  PICK-USERS--FONT         PIC X.
                 20  PICK-USERS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  PICK-USERS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  PICK-USERS--KEY          PIC X(20).
      *                         : Must not be low-values.
                 20  PICK-USERS-COL1           PIC X(30).
                 20  PICK-USERS-COL2           PIC X(15).


       01  PBRUSERS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PICK-USERS                     PIC 9(9) VALUE ZERO.
             88  PICK-USERS-NONE-SELECTED   VALUE ZERO.
      *
