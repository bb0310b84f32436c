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
      *:-            Panel Name: QVHLPSEL    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 947            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVHLPSEL-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVHLPSEL-1-HEADER.
             10  QVHLPSEL-CURRENT-PANELSET.
               15  QVHLPSEL-PANEL-NAME        PIC X(8) VALUE 'QVHLPSEL'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVHLPSEL-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVHLPSEL-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVHLPSEL-EVENT-AUTO-RETURN            VALUE 0.
               88  QVHLPSEL-EVENT-INACTIVATED            VALUE 8901.
               88  QVHLPSEL-EVENT-ACTIVATED              VALUE 8900.
               88  QVHLPSEL-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVHLPSEL-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVHLPSEL-OK                           VALUE 2.
               88  QVHLPSEL-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVHLPSEL-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVHLPSEL-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVHLPSEL-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVHLPSEL-DO-CLOSE                     VALUE 2.
               88  QVHLPSEL-DO-MINIMIZE                  VALUE 3.
               88  QVHLPSEL-DO-MAXIMIZE                  VALUE 4.
               88  QVHLPSEL-DO-RESTORE                   VALUE 5.
               88  QVHLPSEL-DO-ACTIVATE                  VALUE 6.
               88  QVHLPSEL-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVHLPSEL-ACTIVATED-PANELSET.
               15  QVHLPSEL-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVHLPSEL-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVHLPSEL-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVHLPSEL-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVHLPSEL-ACTIVE-FIELD-DATA.
               15  QVHLPSEL-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVHLPSEL-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVHLPSEL-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVHLPSEL-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVHLPSEL-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVHLPSEL-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVHLPSEL-MESSAGE-BEEP-RED             VALUE 41.
               88  QVHLPSEL-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVHLPSEL-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVHLPSEL-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVHLPSEL-MESSAGE-SILENT-RED           VALUE 51.
               88  QVHLPSEL-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVHLPSEL-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVHLPSEL-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVHLPSEL-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVHLPSEL-SIZE-POSITION.
      *                         : In Pixels
               15  QVHLPSEL-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVHLPSEL-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVHLPSEL-WIDTH            PIC S9(9) COMP-5 VALUE 191.
               15  QVHLPSEL-HEIGHT           PIC S9(9) COMP-5 VALUE 151.

           05  QVHLPSEL-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVHLPSEL-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      QVHLPSEL-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVHLPSEL-ATTRIBUTE-TABLE.
               15  HS-MAIN-PANEL-A.
                 20  HS-MAIN-PANEL-P                  PIC X.
                 20  HS-MAIN-PANEL-C                  PIC S9(4) COMP-5.
                 20  HS-MAIN-PANEL-O                  PIC X.
                 20  HS-MAIN-PANEL-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVHLPSEL-ATTRIBUTE-TABLE.
               15  QVHLPSEL-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED QVHLPSEL-IDX.
                 20  QVHLPSEL-FIELD-PAINT             PIC X.
                 20  QVHLPSEL-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVHLPSEL-FIELD-OPTION            PIC X.
                 20  QVHLPSEL-FIELD-MISC              PIC X.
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
             10  QVHLPSEL-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Select Main for Help'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(202) VALUE
              'More than one MAIN Panel was selected for help generat' &
              'ion.  The help sysem needs to know which of these Main' &
              's will be the Main for your application.  Select the m' &
              'ain for which you wish to generate help.'.
               15  C--CTL-0003                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVHLPSEL-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVHLPSEL-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVHLPSEL-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVHLPSEL-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVHLPSEL-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVHLPSEL-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVHLPSEL-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF80020000240100000200A7010000D40000001400000085A101' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'5C0100006201000062010000620100006E0100006E0100006A02'.
           05  FILLER                                PIC X(80) VALUE
            X'00006A020000420200007E0200007E0200007E0200007E022E8101' &
            X'0381CA038101038304000103810207810A03810A088408C800BF03' &
            X'81971781022F810103831400150383020017038306001D0381CA'.
           05  FILLER                                PIC X(80) VALUE
            X'0781E703830200E90381061381071181080381080381AF03813005' &
            X'8201500F8106078101038314000103810803813E03817803814803' &
            X'84420021500D834100080F8301001E03818003813803810E0384'.
           05  FILLER                                PIC X(52) VALUE
            X'010001500F81080F8302006803818003813803810E058201500F83' &
            X'38310211833831011581D4058302000C03830A001483000000'.


       01  QVHLPSEL-3.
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
      *                         : HS-MAIN-PANEL
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 HS-MAIN-PANEL-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  HS-MAIN-PANEL-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  HS-MAIN-PANEL-SELS VALUE LOW-VALUES.
               15  HS-MAIN-PANEL-SEL OCCURS 10 INDEXED HS-MAIN-PANEL-SDX
                                           PIC X.
                 88 HS-MAIN-PANEL-SELECTED VALUE 'S'.
                 88 HS-MAIN-PANEL-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  HS-MAIN-PANEL-TBL.
               15  DAT--13-200 PIC X(200) VALUE LOW-VALUES.
             10  FILLER REDEFINES HS-MAIN-PANEL-TBL.
               15  HS-MAIN-PANEL-ITM OCCURS 10 INDEXED
                                          HS-MAIN-PANEL-IDX.
                 20  HS-MAIN-PANEL-VAL PIC X(20).


       01  QVHLPSEL-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  HS-MAIN-PANEL                  PIC X(20) VALUE SPACE.
      *
