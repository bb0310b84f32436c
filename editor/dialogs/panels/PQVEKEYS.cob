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
      *:-            Panel Name: PQVEKEYS    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 5176           *
      *:-            RuntimeRev: 9           Fields...: 3              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEKEYS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEKEYS-1-HEADER.
             10  PQVEKEYS-CURRENT-PANELSET.
               15  PQVEKEYS-PANEL-NAME        PIC X(8) VALUE 'PQVEKEYS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEKEYS-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEKEYS-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEKEYS-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEKEYS-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEKEYS-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEKEYS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEKEYS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEKEYS-OK                           VALUE 7001.
               88  PQVEKEYS-CANCEL                       VALUE 7002.
               88  PQVEKEYS-ENTER                        VALUE 7001.
               88  PQVEKEYS-ESCAPE                       VALUE 7002.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEKEYS-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 KEYS-SHOW-ALT-H                VALUE 1003.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEKEYS-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEKEYS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEKEYS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEKEYS-DO-CLOSE                     VALUE 2.
               88  PQVEKEYS-DO-MINIMIZE                  VALUE 3.
               88  PQVEKEYS-DO-MAXIMIZE                  VALUE 4.
               88  PQVEKEYS-DO-RESTORE                   VALUE 5.
               88  PQVEKEYS-DO-ACTIVATE                  VALUE 6.
               88  PQVEKEYS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEKEYS-ACTIVATED-PANELSET.
               15  PQVEKEYS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEKEYS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEKEYS-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEKEYS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 3.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEKEYS-ACTIVE-FIELD-DATA.
               15  PQVEKEYS-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEKEYS-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEKEYS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEKEYS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEKEYS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEKEYS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEKEYS-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEKEYS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEKEYS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEKEYS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEKEYS-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEKEYS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEKEYS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEKEYS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEKEYS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEKEYS-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEKEYS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEKEYS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEKEYS-WIDTH            PIC S9(9) COMP-5 VALUE 240.
               15  PQVEKEYS-HEIGHT           PIC S9(9) COMP-5 VALUE 166.

           05  PQVEKEYS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEKEYS-ATTRIBUTE-TABLE PIC X(15) VALUE LOW-VALUES.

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
      *                         :      PQVEKEYS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEKEYS-ATTRIBUTE-TABLE.
               15  KEYS-LIST-A.
                 20  KEYS-LIST-P                      PIC X.
                 20  KEYS-LIST-C                      PIC S9(4) COMP-5.
                 20  KEYS-LIST-O                      PIC X.
                 20  KEYS-LIST-M                      PIC X.
               15  KEYS-WARNING-A.
                 20  KEYS-WARNING-P                   PIC X.
                 20  KEYS-WARNING-C                   PIC S9(4) COMP-5.
                 20  KEYS-WARNING-O                   PIC X.
                 20  KEYS-WARNING-M                   PIC X.
               15  KEYS-SHOW-ALT-A.
                 20  KEYS-SHOW-ALT-P                  PIC X.
                 20  KEYS-SHOW-ALT-C                  PIC S9(4) COMP-5.
                 20  KEYS-SHOW-ALT-O                  PIC X.
                 20  KEYS-SHOW-ALT-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEKEYS-ATTRIBUTE-TABLE.
               15  PQVEKEYS-ATTRIBUTE-BLOCK
                                       OCCURS 3 INDEXED PQVEKEYS-IDX.
                 20  PQVEKEYS-FIELD-PAINT             PIC X.
                 20  PQVEKEYS-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEKEYS-FIELD-OPTION            PIC X.
                 20  PQVEKEYS-FIELD-MISC              PIC X.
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
             10  PQVEKEYS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(27) VALUE
              'Select keyboard accelerator'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--ENTER                          PIC X(5) VALUE
              'Enter'.
               15  M--ESCAPE                         PIC X(6) VALUE
              'Escape'.
               15  C--KEYS-SHOW-ALT                  PIC X(12) VALUE
              'Show Alt-key'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(6) VALUE
              'Combos'.
               15  C--CTL-0004                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0005                       PIC X(6) VALUE
              'Cancel'.
               15  H--KEYS-LIST                      PIC X(59) VALUE
              'Scroll to the key you want to associate with this menu' &
              ' item'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEKEYS-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEKEYS-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEKEYS-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEKEYS-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEKEYS-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEKEYS-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEKEYS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF0903000073010000020048010000E21000009B000000854201' &
            X'0000BD0381AE0381AE27C232010000320100003801000050010000' &
            X'6E0100008001000080010000800100009801000098010000F102'.
           05  FILLER                                PIC X(80) VALUE
            X'0000F1020000A102000007030000070300000703000007032E8101' &
            X'03813B0381010383050003038104078111038111088408C800F003' &
            X'81A61781042F810103831B001C038302001E0383060024038305'.
           05  FILLER                                PIC X(80) VALUE
            X'00290381060D812F03831400430383020045038306004B03813B25' &
            X'8105078101038304000103810803810803817803819603840100A1' &
            X'500D834100030781050383960002038188038108038160038140'.
           05  FILLER                                PIC X(80) VALUE
            X'0384440800500D8341000207819B03830100030381880381500381' &
            X'600381140384032001500B8580004100080F8301008803817A0381' &
            X'6003810E0384010001500F81080F8302008803818E0381600381'.
           05  FILLER                                PIC X(51) VALUE
            X'0E058201500F843831591B108438315A1B10853931591B060F8539' &
            X'315A1B071382E21004830200B60385B40017004183000000'.


       01  PQVEKEYS-3.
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
      *                         : KEYS-LIST
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 KEYS-LIST-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  KEYS-LIST-MAX PIC 9(4) COMP-5 VALUE 180.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  KEYS-LIST-SELS VALUE LOW-VALUES.
               15  KEYS-LIST-SEL OCCURS 180 INDEXED KEYS-LIST-SDX PIC X.
                 88 KEYS-LIST-SELECTED VALUE 'S'.
                 88 KEYS-LIST-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  KEYS-LIST-TBL.
               15  DAT--183-4140 PIC X(4140) VALUE LOW-VALUES.
             10  FILLER REDEFINES KEYS-LIST-TBL.
               15  KEYS-LIST-ITM OCCURS 180 INDEXED KEYS-LIST-IDX.
                 20  KEYS-LIST-VAL          PIC X(23).


       01  PQVEKEYS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  KEYS-LIST                      PIC 9(4) VALUE ZERO.
             88  KEYS-LIST-NONE-SELECTED   VALUE ZERO.
           05  KEYS-WARNING                   PIC X(150) VALUE SPACE.

           05  KEYS-SHOW-ALT                  PIC 9 VALUE 0.
               88 KEYS-SHOW-ALT-ON  VALUE 1.
               88 KEYS-SHOW-ALT-OFF VALUE 0.
      *
