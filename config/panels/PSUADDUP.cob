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
      *:-            Panel Name: PSUADDUP    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 4700           *
      *:-            RuntimeRev: 9           Fields...: 10             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSUADDUP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSUADDUP-1-HEADER.
             10  PSUADDUP-CURRENT-PANELSET.
               15  PSUADDUP-PANEL-NAME        PIC X(8) VALUE 'PSUADDUP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSUADDUP-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSUADDUP-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PSUADDUP-EVENT-AUTO-RETURN            VALUE 0.
               88  PSUADDUP-EVENT-INACTIVATED            VALUE 8901.
               88  PSUADDUP-EVENT-ACTIVATED              VALUE 8900.
               88  PSUADDUP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSUADDUP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSUADDUP-DELETE-USER                  VALUE 3.
               88  PSUADDUP-ADD-MENU-ITEM                VALUE 4.
               88  PSUADDUP-OK                           VALUE 2.
               88  PSUADDUP-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 USER-MENU-START-AT VALUE 5007.
               88 USER-MENU-GET-NEXT VALUE 5001.
               88 USER-MENU-GET-PRIOR VALUE -5001.
               88 USER-MENU-SELECTION VALUE 5005.
               88 USER-MENU-DBLCLICK VALUE -5005.
               88 USER-MENU-EDITED VALUE 5003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSUADDUP-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSUADDUP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSUADDUP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSUADDUP-DO-CLOSE                     VALUE 2.
               88  PSUADDUP-DO-MINIMIZE                  VALUE 3.
               88  PSUADDUP-DO-MAXIMIZE                  VALUE 4.
               88  PSUADDUP-DO-RESTORE                   VALUE 5.
               88  PSUADDUP-DO-ACTIVATE                  VALUE 6.
               88  PSUADDUP-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PSUADDUP-DO-RETURN-USER-MENU        VALUE -20.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSUADDUP-ACTIVATED-PANELSET.
               15  PSUADDUP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSUADDUP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSUADDUP-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PSUADDUP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 10.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSUADDUP-ACTIVE-FIELD-DATA.
               15  PSUADDUP-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PSUADDUP-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSUADDUP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSUADDUP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSUADDUP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSUADDUP-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSUADDUP-MESSAGE-BEEP-RED             VALUE 41.
               88  PSUADDUP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSUADDUP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSUADDUP-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSUADDUP-MESSAGE-SILENT-RED           VALUE 51.
               88  PSUADDUP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSUADDUP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSUADDUP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSUADDUP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSUADDUP-SIZE-POSITION.
      *                         : In Pixels
               15  PSUADDUP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSUADDUP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSUADDUP-WIDTH            PIC S9(9) COMP-5 VALUE 380.
               15  PSUADDUP-HEIGHT           PIC S9(9) COMP-5 VALUE 262.

           05  PSUADDUP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSUADDUP-ATTRIBUTE-TABLE PIC X(50) VALUE LOW-VALUES.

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
      *                         :      PSUADDUP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSUADDUP-ATTRIBUTE-TABLE.
               15  USER-ID-A.
                 20  USER-ID-P                        PIC X.
                 20  USER-ID-C                        PIC S9(4) COMP-5.
                 20  USER-ID-O                        PIC X.
                 20  USER-ID-M                        PIC X.
               15  USER-LAST-NAME-A.
                 20  USER-LAST-NAME-P                 PIC X.
                 20  USER-LAST-NAME-C                 PIC S9(4) COMP-5.
                 20  USER-LAST-NAME-O                 PIC X.
                 20  USER-LAST-NAME-M                 PIC X.
               15  USER-FIRST-NAME-A.
                 20  USER-FIRST-NAME-P                PIC X.
                 20  USER-FIRST-NAME-C                PIC S9(4) COMP-5.
                 20  USER-FIRST-NAME-O                PIC X.
                 20  USER-FIRST-NAME-M                PIC X.
               15  USER-PASSWORD-A.
                 20  USER-PASSWORD-P                  PIC X.
                 20  USER-PASSWORD-C                  PIC S9(4) COMP-5.
                 20  USER-PASSWORD-O                  PIC X.
                 20  USER-PASSWORD-M                  PIC X.
               15  USER-LAST-LOGIN-A.
                 20  USER-LAST-LOGIN-P                PIC X.
                 20  USER-LAST-LOGIN-C                PIC S9(4) COMP-5.
                 20  USER-LAST-LOGIN-O                PIC X.
                 20  USER-LAST-LOGIN-M                PIC X.
               15  USER-LAST-IP-A.
                 20  USER-LAST-IP-P                   PIC X.
                 20  USER-LAST-IP-C                   PIC S9(4) COMP-5.
                 20  USER-LAST-IP-O                   PIC X.
                 20  USER-LAST-IP-M                   PIC X.
               15  USER-PASSWORD-DATE-A.
                 20  USER-PASSWORD-DATE-P             PIC X.
                 20  USER-PASSWORD-DATE-C             PIC S9(4) COMP-5.
                 20  USER-PASSWORD-DATE-O             PIC X.
                 20  USER-PASSWORD-DATE-M             PIC X.
               15  USER-BLOCKED-A.
                 20  USER-BLOCKED-P                   PIC X.
                 20  USER-BLOCKED-C                   PIC S9(4) COMP-5.
                 20  USER-BLOCKED-O                   PIC X.
                 20  USER-BLOCKED-M                   PIC X.
               15  USER-MENU-A.
                 20  USER-MENU-P                      PIC X.
                 20  USER-MENU-C                      PIC S9(4) COMP-5.
                 20  USER-MENU-O                      PIC X.
                 20  USER-MENU-M                      PIC X.
               15  USER-DEFAULT-MENU-A.
                 20  USER-DEFAULT-MENU-P              PIC X.
                 20  USER-DEFAULT-MENU-C              PIC S9(4) COMP-5.
                 20  USER-DEFAULT-MENU-O              PIC X.
                 20  USER-DEFAULT-MENU-M              PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSUADDUP-ATTRIBUTE-TABLE.
               15  PSUADDUP-ATTRIBUTE-BLOCK
                                       OCCURS 10 INDEXED PSUADDUP-IDX.
                 20  PSUADDUP-FIELD-PAINT             PIC X.
                 20  PSUADDUP-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PSUADDUP-FIELD-OPTION            PIC X.
                 20  PSUADDUP-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PSUADDUP-MENU-SWITCHES VALUE SPACE.
               15  PSUADDUP-DIS-DELETE-USER           PIC X.
                 88  PSUADDUP-DELETE-USER-DISABLED    VALUE 'Y'.
                 88  PSUADDUP-DELETE-USER-ENABLED     VALUE ' '.
                 88  PSUADDUP-DELETE-USER-FOCUSED     VALUE 'F'.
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
             10  PSUADDUP-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Registered User Add/Update'.
               15  M--DELETE-USER                    PIC X(11) VALUE
              'Delete user'.
               15  M--ADD-MENU-ITEM                  PIC X(13) VALUE
              'Add Menu Item'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(16) VALUE
              'User Information'.
               15  C--CTL-0002                       PIC X(7) VALUE
              'User ID'.
               15  C--CTL-0003                       PIC X(9) VALUE
              'Last name'.
               15  C--CTL-0004                       PIC X(10) VALUE
              'First name'.
               15  C--CTL-0005                       PIC X(8) VALUE
              'Password'.
               15  C--CTL-0010                       PIC X(7) VALUE
              'History'.
               15  C--CTL-0011                       PIC X(10) VALUE
              'Last login'.
               15  C--CTL-0012                       PIC X(7) VALUE
              'Last IP'.
               15  C--CTL-0013                       PIC X(20) VALUE
              'Last password change'.
               15  C--USER-BLOCKED                   PIC X(13) VALUE
              'Login Blocked'.
               15  C--USER-DEFAULT-MENU              PIC X(26) VALUE
              'Include default menu items'.
               15  C--CTL-0019                       PIC X(42) VALUE
              "User's Menu Items (double-click to select)".
               15  C--CTL-0021                       PIC X(11) VALUE
              'Delete user'.
               15  C--CTL-0022                       PIC X(13) VALUE
              'Add Menu Item'.
               15  C--CTL-0023                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0024                       PIC X(6) VALUE
              'Cancel'.
               15  H--USER-DEFAULT-MENU              PIC X(46) VALUE
              'Check this to give user all Default Menu Items'.
               15  E--EXTRA-STRING-001               PIC X(5) VALUE
              'Item#'.
               15  E--EXTRA-STRING-002               PIC X(16) VALUE
              'Application name'.
               15  E--EXTRA-STRING-003               PIC X(12) VALUE
              'Command tail'.
               15  E--EXTRA-STRING-004               PIC X(12) VALUE
              'Launch count'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSUADDUP-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSUADDUP-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSUADDUP-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PSUADDUP-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSUADDUP-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSUADDUP-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSUADDUP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFFC080000DC03000002004C020000BF0B000075000000854602' &
            X'0000E20381AE0381AE0381E023C232010000320100003801000050' &
            X'010000E00100001C0200001C020000340200004C0200004C0200'.
           05  FILLER                                PIC X(80) VALUE
            X'00940700009407000044070000FA080000FA080000FA080000FA08' &
            X'2E810103812E038101038318000A03810403810403812F03812F08' &
            X'8908C8007C01000006011681042F810103831A001B03830B0026'.
           05  FILLER                                PIC X(80) VALUE
            X'03830D00330383020035038306003B038310004B03830700520383' &
            X'09005B03830A006503810819816D038307007403830A007E038307' &
            X'008503811413819903830D00A603831A00C003812A0781EA0383'.
           05  FILLER                                PIC X(80) VALUE
            X'0B00F5038D0D000201000002000401000006379D0A0100002E0038' &
            X'01000005003D01000010004D0100000C00590100000C19810A1181' &
            X'06038104038570010000700384070001500F810711810E038112'.
           05  FILLER                                PIC X(80) VALUE
            X'038138038108058201500F810711810E0381200381380381080582' &
            X'01500F810711810E03812E038138038108058201500F810711810E' &
            X'03813C038138038108058201500F810107810103831400010381'.
           05  FILLER                                PIC X(80) VALUE
            X'4803811003815803810C0384880081500D8341000107811503831E' &
            X'000203814803811E03818003810C0384800081500D834100010781' &
            X'3303830F000303814803812C03814403810C0384800081500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'41000107814203830A000403814803813A03813003810C0384A000' &
            X'81500D8341000A1181D203810C03819C03813A0384070001500F81' &
            X'071181D803811A03814A038108058201500F81071181D8038128'.
           05  FILLER                                PIC X(80) VALUE
            X'03814A038108058201500F81071181D803813603814A0381080582' &
            X'01500F810107814C03830800050385240100001803812803810C03' &
            X'84800881500D8341000107815403830F00060385240100002603'.
           05  FILLER                                PIC X(80) VALUE
            X'814403810C0384800881500D834100010781630383080007038524' &
            X'0100003403812803810C0384800881500D8341000207816B038301' &
            X'000803810E03814C03815003810A0384030001500D8341000207'.
           05  FILLER                                PIC X(80) VALUE
            X'8175038301000A03810E03815C03818C03810A0384030001500D83' &
            X'41000711810603817A0381F0038108058201500F811007816C0383' &
            X'090009038106038184038570010000640384010081500D834100'.
           05  FILLER                                PIC X(80) VALUE
            X'080F830100060381F003814003810E058201500F81080F8302004C' &
            X'0381F003814003810E058201500F81080F830300F40381F003813C' &
            X'03810E0384010001500F81080F87040036010000F003813C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0E058201500F833831030D81E10383383104118338310211833831' &
            X'011589BF0B0000020025002503A81E006300040089138F138B138D' &
            X'130200410003000400410001001E000200000700280041000200'.
           05  FILLER                                PIC X(28) VALUE
            X'8204892F0028004100030082048B57000300410004003200027F7F' &
            X'16'.


       01  PSUADDUP-3.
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
      *                         : USER-MENU
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 USER-MENU-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  USER-MENU-COMMANDS.
      *                         : These return low-values after call.
               15  USER-MENU-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  USER-MENU-RESET            VALUE 'R'.
               15  USER-MENU-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  USER-MENU-TOGGLES.
      *                         : Change to other listview styles
               15  USER-MENU-VIEW            PIC X VALUE LOW-VALUES.
                 88  USER-MENU-ICON             VALUE '1'.
                 88  USER-MENU-SMALL-ICON       VALUE '2'.
                 88  USER-MENU-LIST             VALUE '3'.
                 88  USER-MENU-REPORT           VALUE '4'.
                 88  USER-MENU-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  USER-MENU-CACHING        PIC X VALUE LOW-VALUES.
                 88  USER-MENU-ACCUMULATE-CACHE    VALUE 'A'.
                 88  USER-MENU-PRELOAD-CACHE       VALUE 'P'.
                 88  USER-MENU-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  USER-MENU-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  USER-MENU-SCROLL-X          PIC X(2) VALUE HIGH-VALUES.
               88  USER-MENU-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES USER-MENU-SCROLL-X.
               15  USER-MENU-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in USER-MENU
             10  USER-MENU-SELECTION-INDEX   PIC 9(9) COMP-5 VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  USER-MENU-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  USER-MENU-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  USER-MENU-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  USER-MENU-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  USER-MENU-SEL1-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  USER-MENU-SEL2-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  USER-MENU-REC1-COL1       PIC X(4) VALUE LOW-VALUES.
               15  USER-MENU-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  USER-MENU-MAX PIC 9(4) COMP-5 VALUE 30.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  USER-MENU-TBL.
               15  DAT--38-2970 PIC X(2970) VALUE LOW-VALUES.
             10  FILLER REDEFINES USER-MENU-TBL.
               15  USER-MENU-ROW OCCURS 30 INDEXED USER-MENU-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  USER-MENU--SELECT       PIC X.
                   88 USER-MENU--SELECTED VALUE 'S'.
                 20  USER-MENU--COLOR        PIC XX.
                 20  USER-MENU--FONT         PIC X.
                 20  USER-MENU--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  USER-MENU--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  USER-MENU--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  USER-MENU-COL1           PIC X(4).
                 20  USER-MENU-COL2           PIC X(40).
                 20  USER-MENU-COL3           PIC X(40).
                 20  USER-MENU-COL4           PIC X(3).


       01  PSUADDUP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  USER-ID                        PIC X(20) VALUE SPACE.
           05  USER-LAST-NAME                 PIC X(30) VALUE SPACE.
           05  USER-FIRST-NAME                PIC X(15) VALUE SPACE.
           05  USER-PASSWORD                  PIC X(10) VALUE SPACE.
           05  USER-LAST-LOGIN                PIC X(8) VALUE SPACE.
           05  USER-LAST-IP                   PIC X(15) VALUE SPACE.
           05  USER-PASSWORD-DATE             PIC X(8) VALUE SPACE.

           05  USER-BLOCKED                   PIC 9 VALUE 0.
               88 USER-BLOCKED-ON  VALUE 1.
               88 USER-BLOCKED-OFF VALUE 0.
           05  USER-MENU                      PIC 9(9) VALUE ZERO.
             88  USER-MENU-NONE-SELECTED   VALUE ZERO.

           05  USER-DEFAULT-MENU              PIC 9 VALUE 0.
               88 USER-DEFAULT-MENU-ON  VALUE 1.
               88 USER-DEFAULT-MENU-OFF VALUE 0.
      *
