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
      *:-            Panel Name: PQVESSEQ    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2390           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVESSEQ-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVESSEQ-1-HEADER.
             10  PQVESSEQ-CURRENT-PANELSET.
               15  PQVESSEQ-PANEL-NAME        PIC X(8) VALUE 'PQVESSEQ'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVESSEQ-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVESSEQ-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVESSEQ-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVESSEQ-EVENT-INACTIVATED            VALUE 8901.
               88  PQVESSEQ-EVENT-ACTIVATED              VALUE 8900.
               88  PQVESSEQ-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVESSEQ-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVESSEQ-MOVE                         VALUE 3.
               88  PQVESSEQ-OK                           VALUE 1.
               88  PQVESSEQ-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVESSEQ-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVESSEQ-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVESSEQ-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVESSEQ-DO-CLOSE                     VALUE 2.
               88  PQVESSEQ-DO-MINIMIZE                  VALUE 3.
               88  PQVESSEQ-DO-MAXIMIZE                  VALUE 4.
               88  PQVESSEQ-DO-RESTORE                   VALUE 5.
               88  PQVESSEQ-DO-ACTIVATE                  VALUE 6.
               88  PQVESSEQ-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVESSEQ-ACTIVATED-PANELSET.
               15  PQVESSEQ-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVESSEQ-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVESSEQ-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVESSEQ-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVESSEQ-ACTIVE-FIELD-DATA.
               15  PQVESSEQ-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVESSEQ-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVESSEQ-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVESSEQ-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVESSEQ-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVESSEQ-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVESSEQ-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVESSEQ-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVESSEQ-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVESSEQ-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVESSEQ-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVESSEQ-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVESSEQ-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVESSEQ-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVESSEQ-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVESSEQ-SIZE-POSITION.
      *                         : In Pixels
               15  PQVESSEQ-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVESSEQ-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVESSEQ-WIDTH            PIC S9(9) COMP-5 VALUE 356.
               15  PQVESSEQ-HEIGHT           PIC S9(9) COMP-5 VALUE 216.

           05  PQVESSEQ-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVESSEQ-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVESSEQ-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVESSEQ-ATTRIBUTE-TABLE.
               15  SSEQ-CURRENT-A.
                 20  SSEQ-CURRENT-P                   PIC X.
                 20  SSEQ-CURRENT-C                   PIC S9(4) COMP-5.
                 20  SSEQ-CURRENT-O                   PIC X.
                 20  SSEQ-CURRENT-M                   PIC X.
               15  SSEQ-NEW-A.
                 20  SSEQ-NEW-P                       PIC X.
                 20  SSEQ-NEW-C                       PIC S9(4) COMP-5.
                 20  SSEQ-NEW-O                       PIC X.
                 20  SSEQ-NEW-M                       PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVESSEQ-ATTRIBUTE-TABLE.
               15  PQVESSEQ-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVESSEQ-IDX.
                 20  PQVESSEQ-FIELD-PAINT             PIC X.
                 20  PQVESSEQ-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVESSEQ-FIELD-OPTION            PIC X.
                 20  PQVESSEQ-FIELD-MISC              PIC X.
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
             10  PQVESSEQ-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Status Bar Cell Resequence'.
               15  M--MOVE                           PIC X(4) VALUE
              '<-->'.
               15  M--OK                             PIC X(2) VALUE
              'Ok'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(32) VALUE
              'Current Statsu Bar Cell Sequence'.
               15  C--CTL-0003                       PIC X(4) VALUE
              '<-->'.
               15  C--CTL-0004                       PIC X(28) VALUE
              'New Status Bar Cell Sequence'.
               15  C--CTL-0006                       PIC X(200) VALUE
              'Resequence the Cells of your status bar by selecting f' &
              'rom the Current Column.  Press the Arrow Button to mov' &
              'e them to the opposite column.  Any Cells not selected' &
              ' for move will be appended at the end.'.
               15  C--CTL-0007                       PIC X(2) VALUE
              'Ok'.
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
             10  PQVESSEQ-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVESSEQ-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVESSEQ-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVESSEQ-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVESSEQ-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVESSEQ-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVESSEQ-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAA030000BD0100000200150200007C05000008000000850F02' &
            X'0000B80381AE0381AE27C23201000032010000380100004A010000' &
            X'7A01000086010000860100008601000098010000980100007C03'.
           05  FILLER                                PIC X(80) VALUE
            X'00007C03000040030000A8030000A8030000A8030000A8032E8101' &
            X'0381C80381010383080002038103078111038111088808C8006401' &
            X'0000D81781032F810103831A001B038304001F03830200210383'.
           05  FILLER                                PIC X(80) VALUE
            X'060027038120078147038304004B03811C078167038DC8002F0100' &
            X'00020031010000060D8537010000210D8107118108038108038196' &
            X'038108058201500F810507810103830400010381080381120381'.
           05  FILLER                                PIC X(80) VALUE
            X'9603818C03840900A1500D834100080F830100A403814C03811C03' &
            X'810E058201500F81071181C6038108038196038108058201500F81' &
            X'0503811603810503830400020381C603811203819603818C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'0900A1500D834100071181080381A403855401000018058201500F' &
            X'81080F830200E40381C203813803810E0384010001500F81080F87' &
            X'030024010000C203813803810E058201500F8338310311833831'.
           05  FILLER                                PIC X(45) VALUE
            X'0111833831021582BE020483020016038C140022004100BE020000' &
            X'BE0204830200160385140022004183000000'.


       01  PQVESSEQ-3.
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
      *                         : SSEQ-CURRENT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SSEQ-CURRENT-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SSEQ-CURRENT-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SSEQ-CURRENT-SELS VALUE LOW-VALUES.
               15  SSEQ-CURRENT-SEL OCCURS 20 INDEXED SSEQ-CURRENT-SDX
                                           PIC X.
                 88 SSEQ-CURRENT-SELECTED VALUE 'S'.
                 88 SSEQ-CURRENT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SSEQ-CURRENT-TBL.
               15  DAT--23-680 PIC X(680) VALUE LOW-VALUES.
             10  FILLER REDEFINES SSEQ-CURRENT-TBL.
               15  SSEQ-CURRENT-ITM OCCURS 20 INDEXED SSEQ-CURRENT-IDX.
                 20  SSEQ-CURRENT-VAL          PIC X(34).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : SSEQ-NEW
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SSEQ-NEW-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SSEQ-NEW-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SSEQ-NEW-SELS VALUE LOW-VALUES.
               15  SSEQ-NEW-SEL OCCURS 20 INDEXED SSEQ-NEW-SDX PIC X.
                 88 SSEQ-NEW-SELECTED VALUE 'S'.
                 88 SSEQ-NEW-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SSEQ-NEW-TBL.
               15  DAT--725-680 PIC X(680) VALUE LOW-VALUES.
             10  FILLER REDEFINES SSEQ-NEW-TBL.
               15  SSEQ-NEW-ITM OCCURS 20 INDEXED SSEQ-NEW-IDX.
                 20  SSEQ-NEW-VAL          PIC X(34).


       01  PQVESSEQ-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SSEQ-CURRENT                   PIC 9(4) VALUE ZERO.
             88  SSEQ-CURRENT-NONE-SELECTED   VALUE ZERO.
           05  SSEQ-NEW                       PIC 9(4) VALUE ZERO.
             88  SSEQ-NEW-NONE-SELECTED   VALUE ZERO.
      *
