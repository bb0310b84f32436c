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
      *:-            Panel Name: PQVEHELP    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 11349          *
      *:-            RuntimeRev: 9           Fields...: 7              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEHELP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEHELP-1-HEADER.
             10  PQVEHELP-CURRENT-PANELSET.
               15  PQVEHELP-PANEL-NAME        PIC X(8) VALUE 'PQVEHELP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEHELP-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEHELP-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEHELP-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEHELP-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEHELP-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEHELP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEHELP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEHELP-OK                           VALUE 2.
               88  PQVEHELP-APPLY                        VALUE 4.
               88  PQVEHELP-DELETE                       VALUE 3.
               88  PQVEHELP-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEHELP-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 HELP-LANGUAGE-B                VALUE -4002.
               88  PQVEHELP-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 HELP-PREPEND-S                 VALUE 6004.
               88 HELP-APPEND-S                  VALUE 6005.
               88 HELP-TEXT-H                    VALUE 1001.
               88 HELP-LINKS-B                   VALUE -4006.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 HELP-LINKS-START-AT VALUE 5007.
               88 HELP-LINKS-GET-NEXT VALUE 5006.
               88 HELP-LINKS-GET-PRIOR VALUE -5006.
               88 HELP-LINKS-SELECTION VALUE 5005.
               88 HELP-LINKS-DBLCLICK VALUE -5005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEHELP-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEHELP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEHELP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEHELP-DO-CLOSE                     VALUE 2.
               88  PQVEHELP-DO-MINIMIZE                  VALUE 3.
               88  PQVEHELP-DO-MAXIMIZE                  VALUE 4.
               88  PQVEHELP-DO-RESTORE                   VALUE 5.
               88  PQVEHELP-DO-ACTIVATE                  VALUE 6.
               88  PQVEHELP-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PQVEHELP-DO-RETURN-HELP-LINKS        VALUE -9.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEHELP-ACTIVATED-PANELSET.
               15  PQVEHELP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEHELP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEHELP-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEHELP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 7.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEHELP-ACTIVE-FIELD-DATA.
               15  PQVEHELP-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEHELP-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEHELP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEHELP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEHELP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEHELP-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEHELP-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEHELP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEHELP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEHELP-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEHELP-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEHELP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEHELP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEHELP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEHELP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEHELP-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEHELP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEHELP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEHELP-WIDTH            PIC S9(9) COMP-5 VALUE 283.
               15  PQVEHELP-HEIGHT           PIC S9(9) COMP-5 VALUE 329.

           05  PQVEHELP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEHELP-ATTRIBUTE-TABLE PIC X(35) VALUE LOW-VALUES.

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
      *                         :      PQVEHELP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEHELP-ATTRIBUTE-TABLE.
               15  HELP-TEXT-A.
                 20  HELP-TEXT-P                      PIC X.
                 20  HELP-TEXT-C                      PIC S9(4) COMP-5.
                 20  HELP-TEXT-O                      PIC X.
                 20  HELP-TEXT-M                      PIC X.
               15  HELP-LANGUAGE-A.
                 20  HELP-LANGUAGE-P                  PIC X.
                 20  HELP-LANGUAGE-C                  PIC S9(4) COMP-5.
                 20  HELP-LANGUAGE-O                  PIC X.
                 20  HELP-LANGUAGE-M                  PIC X.
               15  HELP-ADDRESS-A.
                 20  HELP-ADDRESS-P                   PIC X.
                 20  HELP-ADDRESS-C                   PIC S9(4) COMP-5.
                 20  HELP-ADDRESS-O                   PIC X.
                 20  HELP-ADDRESS-M                   PIC X.
               15  HELP-PREPEND-A.
                 20  HELP-PREPEND-P                   PIC X.
                 20  HELP-PREPEND-C                   PIC S9(4) COMP-5.
                 20  HELP-PREPEND-O                   PIC X.
                 20  HELP-PREPEND-M                   PIC X.
               15  HELP-APPEND-A.
                 20  HELP-APPEND-P                    PIC X.
                 20  HELP-APPEND-C                    PIC S9(4) COMP-5.
                 20  HELP-APPEND-O                    PIC X.
                 20  HELP-APPEND-M                    PIC X.
               15  HELP-LINKS-A.
                 20  HELP-LINKS-P                     PIC X.
                 20  HELP-LINKS-C                     PIC S9(4) COMP-5.
                 20  HELP-LINKS-O                     PIC X.
                 20  HELP-LINKS-M                     PIC X.
               15  HELP-KEYWORDS-A.
                 20  HELP-KEYWORDS-P                  PIC X.
                 20  HELP-KEYWORDS-C                  PIC S9(4) COMP-5.
                 20  HELP-KEYWORDS-O                  PIC X.
                 20  HELP-KEYWORDS-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEHELP-ATTRIBUTE-TABLE.
               15  PQVEHELP-ATTRIBUTE-BLOCK
                                       OCCURS 7 INDEXED PQVEHELP-IDX.
                 20  PQVEHELP-FIELD-PAINT             PIC X.
                 20  PQVEHELP-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEHELP-FIELD-OPTION            PIC X.
                 20  PQVEHELP-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Status-bar Cells:
      *                         :  Move data to these fields to load
      *                         :  the corresponding user-managed
      *                         :  status-bar cell.
      *                         :---------------------------------------
             10  PQVEHELP-SB-CELLS      VALUE SPACE.
               15  PQVEHELP-SB-CELL-01                PIC X(50).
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
             10  PQVEHELP-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Help Edit Screen'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--APPLY                          PIC X(5) VALUE
              'Apply'.
               15  M--DELETE                         PIC X(16) VALUE
              'Delete This Help'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(246) VALUE
              'Enter the help text for this item.  This text is used ' &
              'for HELP requests, and will be displayed by the help s' &
              'ubsystem when the user requests help via the function ' &
              'key reserved for help, or the optional Question Mark b' &
              'utton on the  panel title bar.'.
               15  C--CTL-0003                       PIC X(32) VALUE
              'In Addition to the text below...'.
               15  C--CTL-0004                       PIC X(8) VALUE
              'Pre-Pend'.
               15  C--CTL-0006                       PIC X(6) VALUE
              'Append'.
               15  C--CTL-0010                       PIC X(20) VALUE
              'Additional Help URL:'.
               15  C--CTL-0012                       PIC X(57) VALUE
              'Key Words (comma separated list for keyword search ter' &
              'ms)'.
               15  C--CTL-0014                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0015                       PIC X(5) VALUE
              'Apply'.
               15  C--CTL-0016                       PIC X(16) VALUE
              'Delete This Help'.
               15  C--CTL-0017                       PIC X(6) VALUE
              'Cancel'.
               15  H--HELP-LANGUAGE                  PIC X(42) VALUE
              'Select the language you want to edit here.'.
               15  H--HELP-ADDRESS                   PIC X(66) VALUE
              'Optional web or file based help (Points to another sou' &
              'rce of help)'.
               15  H--HELP-PREPEND                   PIC X(55) VALUE
              'Prepend Help text from another control on this panel...'.
               15  H--HELP-APPEND                    PIC X(51) VALUE
              'Append Help Text from another control on this panel'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Field Name'.
               15  E--EXTRA-STRING-002               PIC X(10) VALUE
              'Warning...'.
               15  T--OK                             PIC X(34) VALUE
              'Save your text and exit this panel'.
               15  T--DELETE                         PIC X(57) VALUE
              'This will delete this entire help record for this enti' &
              'ty.'.
               15  T--CANCEL                         PIC X(41) VALUE
              'Abandon your changes and close the panel.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEHELP-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEHELP-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEHELP-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEHELP-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEHELP-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEHELP-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEHELP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF610700004203000002003204000029040000B8200000892C04' &
            X'000003010000AE0381AE0B81D11BC2320100003201000038010000' &
            X'50010000B6010000E0010000E0010000EC010000040200000402'.
           05  FILLER                                PIC X(80) VALUE
            X'0000D9050000D90500008905000053070000530700005F0700005F' &
            X'072E8501000004F603810103831100070381040381020381230381' &
            X'23088908C8001B010000490116830400022D8101038310001103'.
           05  FILLER                                PIC X(80) VALUE
            X'8302001303830500180383100028038306002E0381F6078B240100' &
            X'002000440100000807854C01000006138552010000140785660100' &
            X'003907979F0100000200A10100000500A60100001000B6010000'.
           05  FILLER                                PIC X(80) VALUE
            X'060797BC0100002A00E601000042002802000037005F020000330D' &
            X'91920200000A009C0200000A00A602000022078DC8020000390001' &
            X'03000029000711810603810403850F01000022058201500F8106'.
           05  FILLER                                PIC X(80) VALUE
            X'0787411F00000A000203810603812C03813C038150038403002150' &
            X'0B850200410007118164038128038196038108058201500F810711' &
            X'816403813603811E038108058201500F81160787452000000400'.
           05  FILLER                                PIC X(80) VALUE
            X'0403818403813403812803810C058201500D834100071181B60381' &
            X'3603811C038108058201500F81160787492000000400050381D403' &
            X'813403812803810C058201500D834100030781010383401F0103'.
           05  FILLER                                PIC X(80) VALUE
            X'810603814603850F010000A603844410A1500B8540004100100381' &
            X'1403874D20000009000603810603814603850F010000A603870D00' &
            X'8150000002088502004100071181060381F40381500381080582'.
           05  FILLER                                PIC X(80) VALUE
            X'01500F810107874B1F0000FA00030381580381F20381BD03810C03' &
            X'84800081500D834100071181060389040100000F01000008058201' &
            X'500F810107875620000063000703810603890E0100000F010000'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384800081500D834100080F830100060385220100003C03810E' &
            X'0384010001500F81080F8302004C0385220100003C03810E058201' &
            X'500F81080F830300920385220100004603810E058201500F8108'.
           05  FILLER                                PIC X(80) VALUE
            X'0F830400E20385220100003303810E058201500F83383102118338' &
            X'310411833831031183383101158170058302000C03850A000A0070' &
            X'0389B90300000200490049039B14002C0001008E138F1300008D'.
           05  FILLER                                PIC X(34) VALUE
            X'130400410005001E0041000100C87F3B81207F82003203830F003C' &
            X'03810883000000'.


       01  PQVEHELP-3.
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
      *                         : HELP-LANGUAGE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 HELP-LANGUAGE-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  HELP-LANGUAGE-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  HELP-LANGUAGE-SELS VALUE LOW-VALUES.
               15  HELP-LANGUAGE-SEL OCCURS 10 INDEXED HELP-LANGUAGE-SDX
                                           PIC X.
                 88 HELP-LANGUAGE-SELECTED VALUE 'S'.
                 88 HELP-LANGUAGE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  HELP-LANGUAGE-TBL.
               15  DAT--13-100 PIC X(100) VALUE LOW-VALUES.
             10  FILLER REDEFINES HELP-LANGUAGE-TBL.
               15  HELP-LANGUAGE-ITM OCCURS 10 INDEXED
                                          HELP-LANGUAGE-IDX.
                 20  HELP-LANGUAGE-VAL PIC X(10).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : HELP-LINKS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 HELP-LINKS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  HELP-LINKS-COMMANDS.
      *                         : These return low-values after call.
               15  HELP-LINKS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  HELP-LINKS-RESET            VALUE 'R'.
               15  HELP-LINKS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  HELP-LINKS-TOGGLES.
      *                         : Change to other listview styles
               15  HELP-LINKS-VIEW            PIC X VALUE LOW-VALUES.
                 88  HELP-LINKS-ICON             VALUE '1'.
                 88  HELP-LINKS-SMALL-ICON       VALUE '2'.
                 88  HELP-LINKS-LIST             VALUE '3'.
                 88  HELP-LINKS-REPORT           VALUE '4'.
                 88  HELP-LINKS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  HELP-LINKS-CACHING        PIC X VALUE LOW-VALUES.
                 88  HELP-LINKS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  HELP-LINKS-PRELOAD-CACHE       VALUE 'P'.
                 88  HELP-LINKS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  HELP-LINKS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  HELP-LINKS-SCROLL-X          PIC X(4) VALUE
                                              HIGH-VALUES.
               88  HELP-LINKS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES HELP-LINKS-SCROLL-X.
               15  HELP-LINKS-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in HELP-LINKS
             10  HELP-LINKS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  HELP-LINKS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  HELP-LINKS-GET-FROM-KEY     PIC X(4) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  HELP-LINKS-TOP-OF-LIST-KEY  PIC X(4) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  HELP-LINKS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  HELP-LINKS-SEL1-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  HELP-LINKS-SEL2-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  HELP-LINKS-REC1-COL1       PIC X(30)
                                              VALUE LOW-VALUES.
               15  HELP-LINKS-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  HELP-LINKS-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  HELP-LINKS-TBL.
               15  DAT--186-880 PIC X(880) VALUE LOW-VALUES.
             10  FILLER REDEFINES HELP-LINKS-TBL.
               15  HELP-LINKS-ROW OCCURS 20 INDEXED HELP-LINKS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  HELP-LINKS--SELECT       PIC X.
                   88 HELP-LINKS--SELECTED VALUE 'S'.
                 20  HELP-LINKS--COLOR        PIC XX.
                 20  HELP-LINKS--FONT         PIC X.
                 20  HELP-LINKS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  HELP-LINKS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  HELP-LINKS--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  HELP-LINKS-COL1           PIC X(30).


       01  PQVEHELP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  HELP-TEXT                      PIC X(8000) VALUE SPACE.
           05  HELP-LANGUAGE                  PIC X(10) VALUE SPACE.
           05  HELP-ADDRESS                   PIC X(250) VALUE SPACE.
           05  HELP-PREPEND                   PIC X(4) VALUE 'None'.
           05  HELP-APPEND                    PIC X(4) VALUE 'None'.
           05  HELP-LINKS                     PIC 9(9) VALUE ZERO.
             88  HELP-LINKS-NONE-SELECTED   VALUE ZERO.
           05  HELP-KEYWORDS                  PIC X(99) VALUE SPACE.
      *
