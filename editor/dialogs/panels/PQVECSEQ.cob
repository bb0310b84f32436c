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
      *:-            Panel Name: PQVECSEQ    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2039           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECSEQ-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECSEQ-1-HEADER.
             10  PQVECSEQ-CURRENT-PANELSET.
               15  PQVECSEQ-PANEL-NAME        PIC X(8) VALUE 'PQVECSEQ'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECSEQ-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECSEQ-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECSEQ-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECSEQ-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECSEQ-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECSEQ-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECSEQ-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECSEQ-MOVE                         VALUE 3.
               88  PQVECSEQ-OK                           VALUE 1.
               88  PQVECSEQ-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECSEQ-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECSEQ-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECSEQ-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECSEQ-DO-CLOSE                     VALUE 2.
               88  PQVECSEQ-DO-MINIMIZE                  VALUE 3.
               88  PQVECSEQ-DO-MAXIMIZE                  VALUE 4.
               88  PQVECSEQ-DO-RESTORE                   VALUE 5.
               88  PQVECSEQ-DO-ACTIVATE                  VALUE 6.
               88  PQVECSEQ-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECSEQ-ACTIVATED-PANELSET.
               15  PQVECSEQ-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECSEQ-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECSEQ-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECSEQ-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECSEQ-ACTIVE-FIELD-DATA.
               15  PQVECSEQ-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECSEQ-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECSEQ-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECSEQ-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECSEQ-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECSEQ-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECSEQ-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECSEQ-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECSEQ-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECSEQ-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECSEQ-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECSEQ-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECSEQ-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECSEQ-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECSEQ-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECSEQ-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECSEQ-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECSEQ-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECSEQ-WIDTH            PIC S9(9) COMP-5 VALUE 373.
               15  PQVECSEQ-HEIGHT           PIC S9(9) COMP-5 VALUE 209.

           05  PQVECSEQ-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECSEQ-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVECSEQ-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECSEQ-ATTRIBUTE-TABLE.
               15  CSEQ-CURRENT-A.
                 20  CSEQ-CURRENT-P                   PIC X.
                 20  CSEQ-CURRENT-C                   PIC S9(4) COMP-5.
                 20  CSEQ-CURRENT-O                   PIC X.
                 20  CSEQ-CURRENT-M                   PIC X.
               15  CSEQ-NEW-A.
                 20  CSEQ-NEW-P                       PIC X.
                 20  CSEQ-NEW-C                       PIC S9(4) COMP-5.
                 20  CSEQ-NEW-O                       PIC X.
                 20  CSEQ-NEW-M                       PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECSEQ-ATTRIBUTE-TABLE.
               15  PQVECSEQ-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVECSEQ-IDX.
                 20  PQVECSEQ-FIELD-PAINT             PIC X.
                 20  PQVECSEQ-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECSEQ-FIELD-OPTION            PIC X.
                 20  PQVECSEQ-FIELD-MISC              PIC X.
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
             10  PQVECSEQ-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Listview Column Reorder'.
               15  M--MOVE                           PIC X(4) VALUE
              '<-->'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(32) VALUE
              'Current Listview Column Sequence'.
               15  C--CTL-0003                       PIC X(4) VALUE
              '<-->'.
               15  C--CTL-0004                       PIC X(28) VALUE
              'New Listview Column Sequence'.
               15  C--CTL-0006                       PIC X(202) VALUE
              'Resequence the Columns of your Listview by selecting f' &
              'rom the Current Column.  Press the Arrow Button to mov' &
              'e them to the opposite column.  Any Columns not select' &
              'ed for move will be appended at the end.'.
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
             10  PQVECSEQ-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECSEQ-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECSEQ-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECSEQ-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECSEQ-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECSEQ-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECSEQ-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAA030000BD0100000200140200001E04000008000000850E02' &
            X'0000B80381AE0381AE27C23201000032010000380100004A010000' &
            X'7A01000086010000860100008601000098010000980100007C03'.
           05  FILLER                                PIC X(80) VALUE
            X'00007C03000040030000A8030000A8030000A8030000A8032E8101' &
            X'0381CA0381010383080002038103078111038111088808C8007501' &
            X'0000D11781032F81010383170018038304001C038302001E0383'.
           05  FILLER                                PIC X(80) VALUE
            X'060024038120078144038304004803811C078164038DCA002E0100' &
            X'00020030010000060D8536010000210D81071181080381080381A0' &
            X'038108058201500F810507810103830400010381080381120381'.
           05  FILLER                                PIC X(80) VALUE
            X'A003817C03840900A1500D834100080F830100AC03814603811C03' &
            X'810E058201500F81071181CC0381080381A0038108058201500F81' &
            X'0503811603810503830400020381CC0381120381A003817C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'0900A1500D8341000711810803819403856401000020058201500F' &
            X'81080F830200F40381BA03813803810E0384010001500F81080F87' &
            X'030034010000BA03813803810E058201500F8338310311833831'.
           05  FILLER                                PIC X(45) VALUE
            X'01118338310215820F020483020011038C0F00220041000F020000' &
            X'0F02048302001103850F0022004183000000'.


       01  PQVECSEQ-3.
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
      *                         : CSEQ-CURRENT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CSEQ-CURRENT-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CSEQ-CURRENT-MAX PIC 9(4) COMP-5 VALUE 15.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CSEQ-CURRENT-SELS VALUE LOW-VALUES.
               15  CSEQ-CURRENT-SEL OCCURS 15 INDEXED CSEQ-CURRENT-SDX
                                           PIC X.
                 88 CSEQ-CURRENT-SELECTED VALUE 'S'.
                 88 CSEQ-CURRENT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CSEQ-CURRENT-TBL.
               15  DAT--18-510 PIC X(510) VALUE LOW-VALUES.
             10  FILLER REDEFINES CSEQ-CURRENT-TBL.
               15  CSEQ-CURRENT-ITM OCCURS 15 INDEXED CSEQ-CURRENT-IDX.
                 20  CSEQ-CURRENT-VAL          PIC X(34).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : CSEQ-NEW
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CSEQ-NEW-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CSEQ-NEW-MAX PIC 9(4) COMP-5 VALUE 15.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CSEQ-NEW-SELS VALUE LOW-VALUES.
               15  CSEQ-NEW-SEL OCCURS 15 INDEXED CSEQ-NEW-SDX PIC X.
                 88 CSEQ-NEW-SELECTED VALUE 'S'.
                 88 CSEQ-NEW-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CSEQ-NEW-TBL.
               15  DAT--545-510 PIC X(510) VALUE LOW-VALUES.
             10  FILLER REDEFINES CSEQ-NEW-TBL.
               15  CSEQ-NEW-ITM OCCURS 15 INDEXED CSEQ-NEW-IDX.
                 20  CSEQ-NEW-VAL          PIC X(34).


       01  PQVECSEQ-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CSEQ-CURRENT                   PIC 9(4) VALUE ZERO.
             88  CSEQ-CURRENT-NONE-SELECTED   VALUE ZERO.
           05  CSEQ-NEW                       PIC 9(4) VALUE ZERO.
             88  CSEQ-NEW-NONE-SELECTED   VALUE ZERO.
      *
