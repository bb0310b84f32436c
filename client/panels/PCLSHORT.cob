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
      *:-            Panel Name: PCLSHORT    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2149           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PCLSHORT-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PCLSHORT-1-HEADER.
             10  PCLSHORT-CURRENT-PANELSET.
               15  PCLSHORT-PANEL-NAME        PIC X(8) VALUE 'PCLSHORT'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PCLSHORT-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PCLSHORT-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PCLSHORT-EVENT-AUTO-RETURN            VALUE 0.
               88  PCLSHORT-EVENT-INACTIVATED            VALUE 8901.
               88  PCLSHORT-EVENT-ACTIVATED              VALUE 8900.
               88  PCLSHORT-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PCLSHORT-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PCLSHORT-SHORT-CREATE                 VALUE 2.
               88  PCLSHORT-SHORT-EXIT                   VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PCLSHORT-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PCLSHORT-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PCLSHORT-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PCLSHORT-DO-CLOSE                     VALUE 2.
               88  PCLSHORT-DO-MINIMIZE                  VALUE 3.
               88  PCLSHORT-DO-MAXIMIZE                  VALUE 4.
               88  PCLSHORT-DO-RESTORE                   VALUE 5.
               88  PCLSHORT-DO-ACTIVATE                  VALUE 6.
               88  PCLSHORT-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PCLSHORT-ACTIVATED-PANELSET.
               15  PCLSHORT-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PCLSHORT-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PCLSHORT-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PCLSHORT-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PCLSHORT-ACTIVE-FIELD-DATA.
               15  PCLSHORT-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PCLSHORT-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PCLSHORT-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PCLSHORT-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PCLSHORT-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PCLSHORT-MESSAGE-BAR-BEEP             VALUE 1.
               88  PCLSHORT-MESSAGE-BEEP-RED             VALUE 41.
               88  PCLSHORT-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PCLSHORT-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PCLSHORT-MESSAGE-BAR-SILENT           VALUE 2.
               88  PCLSHORT-MESSAGE-SILENT-RED           VALUE 51.
               88  PCLSHORT-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PCLSHORT-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PCLSHORT-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PCLSHORT-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PCLSHORT-SIZE-POSITION.
      *                         : In Pixels
               15  PCLSHORT-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PCLSHORT-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PCLSHORT-WIDTH            PIC S9(9) COMP-5 VALUE 262.
               15  PCLSHORT-HEIGHT           PIC S9(9) COMP-5 VALUE 168.

           05  PCLSHORT-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PCLSHORT-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PCLSHORT-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PCLSHORT-ATTRIBUTE-TABLE.
               15  SHORT-APPLICATIONS-A.
                 20  SHORT-APPLICATIONS-P             PIC X.
                 20  SHORT-APPLICATIONS-C             PIC S9(4) COMP-5.
                 20  SHORT-APPLICATIONS-O             PIC X.
                 20  SHORT-APPLICATIONS-M             PIC X.
               15  SHORT-PASSWORD-A.
                 20  SHORT-PASSWORD-P                 PIC X.
                 20  SHORT-PASSWORD-C                 PIC S9(4) COMP-5.
                 20  SHORT-PASSWORD-O                 PIC X.
                 20  SHORT-PASSWORD-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PCLSHORT-ATTRIBUTE-TABLE.
               15  PCLSHORT-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PCLSHORT-IDX.
                 20  PCLSHORT-FIELD-PAINT             PIC X.
                 20  PCLSHORT-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PCLSHORT-FIELD-OPTION            PIC X.
                 20  PCLSHORT-FIELD-MISC              PIC X.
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
             10  PCLSHORT-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(15) VALUE
              'Create Shortcut'.
               15  M--SHORT-CREATE                   PIC X(23) VALUE
              'Create Desktop Shortcut'.
               15  M--SHORT-EXIT                     PIC X(4) VALUE
              'Exit'.
               15  C--CTL-0001                       PIC X(264) VALUE
              'Select the application(s) for which you would like to ' &
              'create a Desktop Shortcut.  Then click the Create butt' &
              'on.  Short cut may be used without first launching the' &
              ' client, and without manually loggin in.  If your menu' &
              ' changes, you may have to recreate the shortcut.'.
               15  C--SHORT-PASSWORD                 PIC X(29) VALUE
              'Include Password in shortcut.'.
               15  C--CTL-0004                       PIC X(23) VALUE
              'Create Desktop Shortcut'.
               15  C--CTL-0005                       PIC X(4) VALUE
              'Exit'.
               15  E--EXTRA-STRING-001               PIC X(11) VALUE
              'Final Step:'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PCLSHORT-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PCLSHORT-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PCLSHORT-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PCLSHORT-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PCLSHORT-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PCLSHORT-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PCLSHORT-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFC90200005D010000020033020000D004000005000000852D02' &
            X'0000B80381AE0381AE27C232010000320100003801000044010000' &
            X'620100006E0100006E010000740100008001000080010000B102'.
           05  FILLER                                PIC X(80) VALUE
            X'0000B102000089020000C7020000C7020000C7020000C7022E8101' &
            X'03850801000001038305000203810203810103810D03810D088808' &
            X'C80006010000A81781022F810103830F00100383170027038304'.
           05  FILLER                                PIC X(80) VALUE
            X'002B038208010691330100001D0050010000170067010000040D85' &
            X'6B0100000B0D81071181080381050381F70381230384010001500F' &
            X'8105078101038304000103811103812E0381E803814C03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'A1500D8341000207810503830100020381140381810381C803810C' &
            X'0384030001500D834100080F8301001403818F03815E03810F0384' &
            X'010001500F81080F830200C103819203813503810F058201500F'.
           05  FILLER                                PIC X(29) VALUE
            X'8338310211833831011582D004048302002003851E002800418300' &
            X'0000'.


       01  PCLSHORT-3.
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
      *                         : SHORT-APPLICATIONS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SHORT-APPLICATIONS-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SHORT-APPLICATIONS-MAX PIC 9(4) COMP-5 VALUE 30.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SHORT-APPLICATIONS-SELS VALUE LOW-VALUES.
               15  SHORT-APPLICATIONS-SEL OCCURS 30 INDEXED
                                           SHORT-APPLICATIONS-SDX PIC X.
                 88 SHORT-APPLICATIONS-SELECTED VALUE 'S'.
                 88 SHORT-APPLICATIONS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SHORT-APPLICATIONS-TBL.
               15  DAT--33-1200 PIC X(1200) VALUE LOW-VALUES.
             10  FILLER REDEFINES SHORT-APPLICATIONS-TBL.
               15  SHORT-APPLICATIONS-ITM OCCURS 30 INDEXED
                                          SHORT-APPLICATIONS-IDX.
                 20  SHORT-APPLICATIONS-VAL          PIC X(40).


       01  PCLSHORT-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SHORT-APPLICATIONS             PIC 9(4) VALUE ZERO.
             88  SHORT-APPLICATIO-NONE-SELECTED   VALUE ZERO.

           05  SHORT-PASSWORD                 PIC 9 VALUE 0.
               88 SHORT-PASSWORD-ON  VALUE 1.
               88 SHORT-PASSWORD-OFF VALUE 0.
      *
