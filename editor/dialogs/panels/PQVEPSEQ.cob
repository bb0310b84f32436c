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
      *:-            Panel Name: PQVEPSEQ    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 4530           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEPSEQ-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEPSEQ-1-HEADER.
             10  PQVEPSEQ-CURRENT-PANELSET.
               15  PQVEPSEQ-PANEL-NAME        PIC X(8) VALUE 'PQVEPSEQ'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEPSEQ-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEPSEQ-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPSEQ-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEPSEQ-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEPSEQ-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEPSEQ-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEPSEQ-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEPSEQ-MOVE                         VALUE 3.
               88  PQVEPSEQ-OK                           VALUE 1.
               88  PQVEPSEQ-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEPSEQ-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEPSEQ-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEPSEQ-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEPSEQ-DO-CLOSE                     VALUE 2.
               88  PQVEPSEQ-DO-MINIMIZE                  VALUE 3.
               88  PQVEPSEQ-DO-MAXIMIZE                  VALUE 4.
               88  PQVEPSEQ-DO-RESTORE                   VALUE 5.
               88  PQVEPSEQ-DO-ACTIVATE                  VALUE 6.
               88  PQVEPSEQ-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEPSEQ-ACTIVATED-PANELSET.
               15  PQVEPSEQ-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEPSEQ-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEPSEQ-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEPSEQ-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEPSEQ-ACTIVE-FIELD-DATA.
               15  PQVEPSEQ-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEPSEQ-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEPSEQ-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEPSEQ-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPSEQ-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEPSEQ-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEPSEQ-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEPSEQ-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEPSEQ-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEPSEQ-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEPSEQ-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEPSEQ-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEPSEQ-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEPSEQ-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEPSEQ-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEPSEQ-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEPSEQ-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEPSEQ-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEPSEQ-WIDTH            PIC S9(9) COMP-5 VALUE 376.
               15  PQVEPSEQ-HEIGHT           PIC S9(9) COMP-5 VALUE 202.

           05  PQVEPSEQ-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEPSEQ-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVEPSEQ-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEPSEQ-ATTRIBUTE-TABLE.
               15  PSEQ-CURRENT-A.
                 20  PSEQ-CURRENT-P                   PIC X.
                 20  PSEQ-CURRENT-C                   PIC S9(4) COMP-5.
                 20  PSEQ-CURRENT-O                   PIC X.
                 20  PSEQ-CURRENT-M                   PIC X.
               15  PSEQ-NEW-A.
                 20  PSEQ-NEW-P                       PIC X.
                 20  PSEQ-NEW-C                       PIC S9(4) COMP-5.
                 20  PSEQ-NEW-O                       PIC X.
                 20  PSEQ-NEW-M                       PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEPSEQ-ATTRIBUTE-TABLE.
               15  PQVEPSEQ-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVEPSEQ-IDX.
                 20  PQVEPSEQ-FIELD-PAINT             PIC X.
                 20  PQVEPSEQ-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEPSEQ-FIELD-OPTION            PIC X.
                 20  PQVEPSEQ-FIELD-MISC              PIC X.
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
             10  PQVEPSEQ-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(39) VALUE
              'Property Sheet / Wizard Page Resequence'.
               15  M--MOVE                           PIC X(4) VALUE
              '<-->'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(21) VALUE
              'Current Page Sequence'.
               15  C--CTL-0003                       PIC X(4) VALUE
              '<-->'.
               15  C--CTL-0004                       PIC X(17) VALUE
              'New Page Sequence'.
               15  C--CTL-0006                       PIC X(292) VALUE
              'Resequence the pages of your property sheet / wizard b' &
              'y selecting from the Current Page Sequence Column.  Pr' &
              'ess the Arrow Button to move them to the opposite colu' &
              'mn.  All controls on a given page will be moved to the' &
              ' new location.  Any pages not selected for move will b' &
              'e appended at the end.'.
               15  C--CTL-0007                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0008                       PIC X(6) VALUE
              'Cancel'.
               15  T--MOVE                           PIC X(33) VALUE
              'Click here to move selected pages'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEPSEQ-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEPSEQ-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEPSEQ-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEPSEQ-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEPSEQ-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEPSEQ-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEPSEQ-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAA030000BE010000020068020000840D000008000000856202' &
            X'0000B80381AE0381AE27C23201000032010000380100004A010000' &
            X'7A01000086010000860100008601000098010000980100007C03'.
           05  FILLER                                PIC X(80) VALUE
            X'00007C03000040030000A8030000A8030000A8030000A8032E8101' &
            X'038524010000010383080002038103078111038111088808C80078' &
            X'010000CA1781032F81010383270028038304002C038302002E03'.
           05  FILLER                                PIC X(80) VALUE
            X'83060034038115078149038304004D03811107815E038D24018201' &
            X'0000020084010000060D858A010000210D81071181080381080381' &
            X'A0038108058201500F8105078101038304000103810803811203'.
           05  FILLER                                PIC X(80) VALUE
            X'81A003817803840900A1500D834100080F830100AE03814203811C' &
            X'03810E058201500F81071181D00381080381A0038108058201500F' &
            X'810503811603810503830400020381D00381120381A003817803'.
           05  FILLER                                PIC X(80) VALUE
            X'840900A1500D834100071181080381900385680100002005820150' &
            X'0F81080F830200F80381B403813803810E0384010001500F81080F' &
            X'87030038010000B403813803810E058201500F83383103118338'.
           05  FILLER                                PIC X(46) VALUE
            X'310111833831021582C2060483020022038C200035004100C20600' &
            X'00C20604830200220385200035004183000000'.


       01  PQVEPSEQ-3.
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
      *                         : PSEQ-CURRENT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 PSEQ-CURRENT-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  PSEQ-CURRENT-MAX PIC 9(4) COMP-5 VALUE 32.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  PSEQ-CURRENT-SELS VALUE LOW-VALUES.
               15  PSEQ-CURRENT-SEL OCCURS 32 INDEXED PSEQ-CURRENT-SDX
                                           PIC X.
                 88 PSEQ-CURRENT-SELECTED VALUE 'S'.
                 88 PSEQ-CURRENT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PSEQ-CURRENT-TBL.
               15  DAT--35-1696 PIC X(1696) VALUE LOW-VALUES.
             10  FILLER REDEFINES PSEQ-CURRENT-TBL.
               15  PSEQ-CURRENT-ITM OCCURS 32 INDEXED PSEQ-CURRENT-IDX.
                 20  PSEQ-CURRENT-VAL          PIC X(53).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : PSEQ-NEW
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 PSEQ-NEW-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  PSEQ-NEW-MAX PIC 9(4) COMP-5 VALUE 32.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  PSEQ-NEW-SELS VALUE LOW-VALUES.
               15  PSEQ-NEW-SEL OCCURS 32 INDEXED PSEQ-NEW-SDX PIC X.
                 88 PSEQ-NEW-SELECTED VALUE 'S'.
                 88 PSEQ-NEW-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PSEQ-NEW-TBL.
               15  DAT--1765-1696 PIC X(1696) VALUE LOW-VALUES.
             10  FILLER REDEFINES PSEQ-NEW-TBL.
               15  PSEQ-NEW-ITM OCCURS 32 INDEXED PSEQ-NEW-IDX.
                 20  PSEQ-NEW-VAL          PIC X(53).


       01  PQVEPSEQ-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PSEQ-CURRENT                   PIC 9(4) VALUE ZERO.
             88  PSEQ-CURRENT-NONE-SELECTED   VALUE ZERO.
           05  PSEQ-NEW                       PIC 9(4) VALUE ZERO.
             88  PSEQ-NEW-NONE-SELECTED   VALUE ZERO.
      *
