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
      *:-            Panel Name: PBRAPPS     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1453           *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PBRAPPS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PBRAPPS-1-HEADER.
             10  PBRAPPS-CURRENT-PANELSET.
               15  PBRAPPS-PANEL-NAME        PIC X(8) VALUE 'PBRAPPS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PBRAPPS-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PBRAPPS-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PBRAPPS-EVENT-AUTO-RETURN            VALUE 0.
               88  PBRAPPS-EVENT-INACTIVATED            VALUE 8901.
               88  PBRAPPS-EVENT-ACTIVATED              VALUE 8900.
               88  PBRAPPS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PBRAPPS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PBRAPPS-SELECT                       VALUE 2.
               88  PBRAPPS-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 PICK-APPLICATIONS-START-AT VALUE 5007.
               88 PICK-APPLICATIONS-GET-NEXT VALUE 5001.
               88 PICK-APPLICATIONS-GET-PRIOR VALUE -5001.
               88 PICK-APPLICATIONS-SELECTION VALUE 5005.
               88 PICK-APPLICATIONS-DBLCLICK VALUE -5005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PBRAPPS-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PBRAPPS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PBRAPPS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PBRAPPS-DO-CLOSE                     VALUE 2.
               88  PBRAPPS-DO-MINIMIZE                  VALUE 3.
               88  PBRAPPS-DO-MAXIMIZE                  VALUE 4.
               88  PBRAPPS-DO-RESTORE                   VALUE 5.
               88  PBRAPPS-DO-ACTIVATE                  VALUE 6.
               88  PBRAPPS-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PBRAPPS-DO-RETURN-PICK-APPLIC        VALUE -1.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PBRAPPS-ACTIVATED-PANELSET.
               15  PBRAPPS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PBRAPPS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PBRAPPS-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PBRAPPS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PBRAPPS-ACTIVE-FIELD-DATA.
               15  PBRAPPS-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PBRAPPS-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PBRAPPS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PBRAPPS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PBRAPPS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PBRAPPS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PBRAPPS-MESSAGE-BEEP-RED             VALUE 41.
               88  PBRAPPS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PBRAPPS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PBRAPPS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PBRAPPS-MESSAGE-SILENT-RED           VALUE 51.
               88  PBRAPPS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PBRAPPS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PBRAPPS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PBRAPPS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PBRAPPS-SIZE-POSITION.
      *                         : In Pixels
               15  PBRAPPS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PBRAPPS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PBRAPPS-WIDTH            PIC S9(9) COMP-5 VALUE 216.
               15  PBRAPPS-HEIGHT           PIC S9(9) COMP-5 VALUE 178.

           05  PBRAPPS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PBRAPPS-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PBRAPPS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PBRAPPS-ATTRIBUTE-TABLE.
               15  PICK-APPLICATIONS-A.
                 20  PICK-APPLICATIONS-P              PIC X.
                 20  PICK-APPLICATIONS-C              PIC S9(4) COMP-5.
                 20  PICK-APPLICATIONS-O              PIC X.
                 20  PICK-APPLICATIONS-M              PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PBRAPPS-ATTRIBUTE-TABLE.
               15  PBRAPPS-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PBRAPPS-IDX.
                 20  PBRAPPS-FIELD-PAINT              PIC X.
                 20  PBRAPPS-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PBRAPPS-FIELD-OPTION             PIC X.
                 20  PBRAPPS-FIELD-MISC               PIC X.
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
             10  PBRAPPS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Registered Applications'.
               15  M--SELECT                         PIC X(6) VALUE
              'Select'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0002                       PIC X(6) VALUE
              'Select'.
               15  C--CTL-0003                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(17) VALUE
              'Application title'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PBRAPPS-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PBRAPPS-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PBRAPPS-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PBRAPPS-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PBRAPPS-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PBRAPPS-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PBRAPPS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF9D0300002E0100000200F90000007D0300000900000081F303' &
            X'81B30381AE0381AE27C23201000032010000380100004401000056' &
            X'0100005C0100005C010000620100006E0100006E010000350200'.
           05  FILLER                                PIC X(80) VALUE
            X'00350200000D0200009B0300009B0300009B0300009B032E810103' &
            X'8117038101038303000103810203810103810A03810A088408C800' &
            X'D80381B21781022F81010383170018038306001E038106078124'.
           05  FILLER                                PIC X(80) VALUE
            X'038306002A0381060781300381110D811007810103830900010381' &
            X'080381080381C803818C0384010081500D834100080F8301000803' &
            X'819C03813403810E0384010001500F81080F8302004203819C03'.
           05  FILLER                                PIC X(62) VALUE
            X'813403810E058201500F83383102118338310115897D0300000200' &
            X'530053039B0F003600010089138F1300008D130400410005002800' &
            X'41000100B47F7F3F'.


       01  PBRAPPS-3.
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
      *                         : PICK-APPLICATIONS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 PICK-APPLICATIONS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  PICK-APPLICATIONS-COMMANDS.
      *                         : These return low-values after call.
               15  PICK-APPLICATIONS-INIT
                                              PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  PICK-APPLICATIONS-RESET            VALUE 'R'.
               15  PICK-APPLICATIONS-FUTURE1
                                              PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  PICK-APPLICATIONS-TOGGLES.
      *                         : Change to other listview styles
               15  PICK-APPLICATIONS-VIEW
                                              PIC X VALUE LOW-VALUES.
                 88  PICK-APPLICATIONS-ICON             VALUE '1'.
                 88  PICK-APPLICATIONS-SMALL-ICON       VALUE '2'.
                 88  PICK-APPLICATIONS-LIST             VALUE '3'.
                 88  PICK-APPLICATIONS-REPORT           VALUE '4'.
                 88  PICK-APPLICATIONS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  PICK-APPLICATIONS-CACHING
                                              PIC X VALUE LOW-VALUES.
                 88  PICK-APPLICAT-ACCUMULATE-CACHE    VALUE 'A'.
                 88  PICK-APPLICATION-PRELOAD-CACHE       VALUE 'P'.
                 88  PICK-APPLICATION-DEFAULT-CACHE       VALUE
                                              LOW-VALUE.
               15  PICK-APPLICATIONS-FUTURE2
                                              PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  PICK-APPLICATIONS-SCROLL-X          PIC X(4) VALUE
                                              HIGH-VALUES.
               88  PICK-APPLICATIO-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES PICK-APPLICATIONS-SCROLL-X.
               15  PICK-APPLICATION-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in PICK-APPLICATIONS
             10  PICK-APPLICATI-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  PICK-APPLICAT-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  PICK-APPLICATIONS-GET-FROM-KEY     PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  PICK-APPLICATI-TOP-OF-LIST-KEY  PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  PICK-APPLICATION-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  PICK-APPLICATIONS-SEL1-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  PICK-APPLICATIONS-SEL2-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  PICK-APPLICATIONS-REC1-COL1       PIC X(40)
                                              VALUE LOW-VALUES.
               15  PICK-APPLICATIONS-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  PICK-APPLICATIONS-MAX PIC 9(4) COMP-5 VALUE 15.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PICK-APPLICATIONS-TBL.
               15  DAT--84-810 PIC X(810) VALUE LOW-VALUES.
             10  FILLER REDEFINES PICK-APPLICATIONS-TBL.
               15  PICK-APPLICATIONS-ROW OCCURS 15 INDEXED
                                          PICK-APPLICATIONS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  PICK-APPLICATIONS--SELECT       PIC X.
                   88 PICK-APPLICATIONS--SELECTED VALUE 'S'.
                 20  PICK-APPLICATIONS--COLOR        PIC XX.
                 20  PICK-APPLICATIONS--FONT         PIC X.
                 20  PICK-APPLICATIONS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  PICK-APPLICATIONS--PERCENT
                                              PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  PICK-APPLICATIONS--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  PICK-APPLICATIONS-COL1           PIC X(40).


       01  PBRAPPS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PICK-APPLICATIONS              PIC 9(9) VALUE ZERO.
             88  PICK-APPLICATION-NONE-SELECTED   VALUE ZERO.
      *
