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
      *:-            Panel Name: PQVETABS    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 32255          *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVETABS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVETABS-1-HEADER.
             10  PQVETABS-CURRENT-PANELSET.
               15  PQVETABS-PANEL-NAME        PIC X(8) VALUE 'PQVETABS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVETABS-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVETABS-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVETABS-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVETABS-EVENT-INACTIVATED            VALUE 8901.
               88  PQVETABS-EVENT-ACTIVATED              VALUE 8900.
               88  PQVETABS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVETABS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVETABS-EVENT-MB-ABORT               VALUE 8050.
               88  PQVETABS-EVENT-MB-CANCEL              VALUE 8051.
               88  PQVETABS-EVENT-MB-CONTINUE            VALUE 8052.
               88  PQVETABS-EVENT-MB-IGNORE              VALUE 8053.
               88  PQVETABS-EVENT-MB-NO                  VALUE 8054.
               88  PQVETABS-EVENT-MB-OK                  VALUE 8055.
               88  PQVETABS-EVENT-MB-RETRY               VALUE 8056.
               88  PQVETABS-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  PQVETABS-EVENT-MB-YES                 VALUE 8058.
               88  PQVETABS-RESET                        VALUE 2.
               88  PQVETABS-OK                           VALUE 1.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVETABS-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 TAB-FIELDS-B                   VALUE -4001.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVETABS-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVETABS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVETABS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVETABS-DO-CLOSE                     VALUE 2.
               88  PQVETABS-DO-MINIMIZE                  VALUE 3.
               88  PQVETABS-DO-MAXIMIZE                  VALUE 4.
               88  PQVETABS-DO-RESTORE                   VALUE 5.
               88  PQVETABS-DO-ACTIVATE                  VALUE 6.
               88  PQVETABS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVETABS-ACTIVATED-PANELSET.
               15  PQVETABS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVETABS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVETABS-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVETABS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVETABS-ACTIVE-FIELD-DATA.
               15  PQVETABS-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVETABS-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVETABS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVETABS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVETABS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVETABS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVETABS-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVETABS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVETABS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVETABS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVETABS-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVETABS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVETABS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVETABS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVETABS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  PQVETABS-MESSAGE-DESTINATION.
               15  PQVETABS-MSGBOX-ICON      PIC 9.
                 88  PQVETABS-MB-INFO-ICON               VALUE 0.
                 88  PQVETABS-MB-EXCLAIM-ICON            VALUE 1.
                 88  PQVETABS-MB-QUESTION-ICON           VALUE 2.
                 88  PQVETABS-MB-STOP-ICON               VALUE 3.
               15  PQVETABS-MSGBOX-BUTTONS   PIC 9.
                 88  PQVETABS-MB-BTN-OK                  VALUE 0.
                 88  PQVETABS-MB-BTN-OKCANCEL            VALUE 2.
                 88  PQVETABS-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  PQVETABS-MB-BTN-YESNO               VALUE 4.
                 88  PQVETABS-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  PQVETABS-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  PQVETABS-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVETABS-SIZE-POSITION.
      *                         : In Pixels
               15  PQVETABS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVETABS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVETABS-WIDTH            PIC S9(9) COMP-5 VALUE 200.
               15  PQVETABS-HEIGHT           PIC S9(9) COMP-5 VALUE 258.

           05  PQVETABS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVETABS-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVETABS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVETABS-ATTRIBUTE-TABLE.
               15  TAB-FIELDS-A.
                 20  TAB-FIELDS-P                     PIC X.
                 20  TAB-FIELDS-C                     PIC S9(4) COMP-5.
                 20  TAB-FIELDS-O                     PIC X.
                 20  TAB-FIELDS-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVETABS-ATTRIBUTE-TABLE.
               15  PQVETABS-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVETABS-IDX.
                 20  PQVETABS-FIELD-PAINT             PIC X.
                 20  PQVETABS-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVETABS-FIELD-OPTION            PIC X.
                 20  PQVETABS-FIELD-MISC              PIC X.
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
             10  PQVETABS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(37) VALUE
              'Fields with tabbing order not yet set'.
               15  M--RESET                          PIC X(23) VALUE
              'Reset to Physical Order'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  C--CTL-0001                       PIC X(103) VALUE
              'To change the order, click on each field in the EDITOR' &
              ' window, and it will be removed from this window.'.
               15  C--CTL-0002                       PIC X(131) VALUE
              'When all are gone from this window you are done.  If y' &
              'ou do not click a field, it will be appended at the EN' &
              'D of the tabbing order.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(150) VALUE
              'Static Text with underlined characters (ampersamd+Lett' &
              'er) must be set to Immediatly preceed the target data ' &
              'field for use as rapid Jump-To-Field keys.'.
               15  C--CTL-0003                       PIC X(60) VALUE
              'Below are your data fields  listed in the current tab ' &
              'order.'.
               15  C--CTL-0005                       PIC X(23) VALUE
              'Reset to Physical Order'.
               15  C--CTL-0006                       PIC X(2) VALUE
              'OK'.
               15  H--TAB-FIELDS                     PIC X(68) VALUE
              'Do NOT click fields in this list.  Click them in the E' &
              'DITOR wiindow.'.
               15  E--EXTRA-STRING-001               PIC X(22) VALUE
              'Wrong Place to Click!!'.
               15  T--RESET                          PIC X(95) VALUE
              'Resets the tabbing order to the order of appearance on' &
              ' the screen, top to bottom, left to right'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVETABS-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVETABS-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVETABS-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVETABS-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVETABS-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVETABS-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVETABS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFFE02000077010000020089030000FB78000004000000858303' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'680100006E0100006E010000740100008001000080010000E602'.
           05  FILLER                                PIC X(80) VALUE
            X'0000E6020000BE020000FC020000FC020000FC020000FC022E8101' &
            X'03851D01000001038306000103810203810103810D03810D088408' &
            X'C880C8038202010581011081022F81010383250026038317003D'.
           05  FILLER                                PIC X(80) VALUE
            X'038302003F03836700A603871D01C30100003C079DFF0100001700' &
            X'1602000002001802000044005C0200001600720200005F07810711' &
            X'81080381060381B8038118058201500F81071181080381200381'.
           05  FILLER                                PIC X(80) VALUE
            X'B8038140058201500F81071181080381640381B803810805820150' &
            X'0F8105078101038304000103810803816E0381B803817803840100' &
            X'A1500B8502004100080F830100080381EC03816403810E058201'.
           05  FILLER                                PIC X(55) VALUE
            X'500F81080F830200880381EC03813803810E0384010001500F8338' &
            X'310211833831011582FB78048B0200E9030000E7031E0041830000' &
            X'00'.


       01  PQVETABS-3.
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
      *                         : TAB-FIELDS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 TAB-FIELDS-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  TAB-FIELDS-MAX PIC 9(4) COMP-5 VALUE 999.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  TAB-FIELDS-SELS VALUE LOW-VALUES.
               15  TAB-FIELDS-SEL OCCURS 999 INDEXED TAB-FIELDS-SDX
                                           PIC X.
                 88 TAB-FIELDS-SELECTED VALUE 'S'.
                 88 TAB-FIELDS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  TAB-FIELDS-TBL.
               15  DAT--1002-29970 PIC X(29970) VALUE LOW-VALUES.
             10  FILLER REDEFINES TAB-FIELDS-TBL.
               15  TAB-FIELDS-ITM OCCURS 999 INDEXED TAB-FIELDS-IDX.
                 20  TAB-FIELDS-VAL          PIC X(30).


       01  PQVETABS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  TAB-FIELDS                     PIC 9(4) VALUE ZERO.
             88  TAB-FIELDS-NONE-SELECTED   VALUE ZERO.
      *
