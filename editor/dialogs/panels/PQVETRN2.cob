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
      *:-            Panel Name: PQVETRN2    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 823            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVETRN2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVETRN2-1-HEADER.
             10  PQVETRN2-CURRENT-PANELSET.
               15  PQVETRN2-PANEL-NAME        PIC X(8) VALUE 'PQVETRN2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVETRN2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVETRN2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVETRN2-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVETRN2-EVENT-INACTIVATED            VALUE 8901.
               88  PQVETRN2-EVENT-ACTIVATED              VALUE 8900.
               88  PQVETRN2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVETRN2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVETRN2-DELETE                       VALUE 1.
               88  PQVETRN2-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVETRN2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVETRN2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVETRN2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVETRN2-DO-CLOSE                     VALUE 2.
               88  PQVETRN2-DO-MINIMIZE                  VALUE 3.
               88  PQVETRN2-DO-MAXIMIZE                  VALUE 4.
               88  PQVETRN2-DO-RESTORE                   VALUE 5.
               88  PQVETRN2-DO-ACTIVATE                  VALUE 6.
               88  PQVETRN2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVETRN2-ACTIVATED-PANELSET.
               15  PQVETRN2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVETRN2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVETRN2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVETRN2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVETRN2-ACTIVE-FIELD-DATA.
               15  PQVETRN2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVETRN2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVETRN2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVETRN2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVETRN2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVETRN2-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVETRN2-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVETRN2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVETRN2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVETRN2-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVETRN2-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVETRN2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVETRN2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVETRN2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVETRN2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVETRN2-SIZE-POSITION.
      *                         : In Pixels
               15  PQVETRN2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVETRN2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVETRN2-WIDTH            PIC S9(9) COMP-5 VALUE 154.
               15  PQVETRN2-HEIGHT           PIC S9(9) COMP-5 VALUE 143.

           05  PQVETRN2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVETRN2-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVETRN2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVETRN2-ATTRIBUTE-TABLE.
               15  TRN2-LANGUAGE-A.
                 20  TRN2-LANGUAGE-P                  PIC X.
                 20  TRN2-LANGUAGE-C                  PIC S9(4) COMP-5.
                 20  TRN2-LANGUAGE-O                  PIC X.
                 20  TRN2-LANGUAGE-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVETRN2-ATTRIBUTE-TABLE.
               15  PQVETRN2-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVETRN2-IDX.
                 20  PQVETRN2-FIELD-PAINT             PIC X.
                 20  PQVETRN2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVETRN2-FIELD-OPTION            PIC X.
                 20  PQVETRN2-FIELD-MISC              PIC X.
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
             10  PQVETRN2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(17) VALUE
              'Language Addition'.
               15  M--DELETE                         PIC X(6) VALUE
              'DELETE'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(28) VALUE
              'Select Language for Deletion'.
               15  C--CTL-0003                       PIC X(6) VALUE
              'DELETE'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
               15  T--DELETE                         PIC X(28) VALUE
              'Delete the selected language'.
               15  T--CANCEL                         PIC X(21) VALUE
              'Exit without deleting'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVETRN2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVETRN2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVETRN2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVETRN2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVETRN2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVETRN2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVETRN2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF820200003001000002002F010000D400000004000000852901' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'5C0100006201000062010000620100006E0100006E0100006A02'.
           05  FILLER                                PIC X(80) VALUE
            X'00006A0200004202000080020000800200008002000080022E8101' &
            X'03811C038101038304000103810207810A03810A088408C8009A03' &
            X'818F1781022F810103831100120383060018038306001E03811C'.
           05  FILLER                                PIC X(80) VALUE
            X'07813A038306004003810607814603831C00620383150007118108' &
            X'03810803818A038108058201500F81050781010383040001038108' &
            X'03811403818A03815A03840100A1500D834100080F8301000803'.
           05  FILLER                                PIC X(64) VALUE
            X'817603814003810E058201500F81080F8302005203817603814003' &
            X'810E0384010001500F8338310111833831021581D4058302000C03' &
            X'850A0014004183000000'.


       01  PQVETRN2-3.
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
      *                         : TRN2-LANGUAGE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 TRN2-LANGUAGE-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  TRN2-LANGUAGE-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  TRN2-LANGUAGE-SELS VALUE LOW-VALUES.
               15  TRN2-LANGUAGE-SEL OCCURS 10 INDEXED TRN2-LANGUAGE-SDX
                                           PIC X.
                 88 TRN2-LANGUAGE-SELECTED VALUE 'S'.
                 88 TRN2-LANGUAGE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  TRN2-LANGUAGE-TBL.
               15  DAT--13-200 PIC X(200) VALUE LOW-VALUES.
             10  FILLER REDEFINES TRN2-LANGUAGE-TBL.
               15  TRN2-LANGUAGE-ITM OCCURS 10 INDEXED
                                          TRN2-LANGUAGE-IDX.
                 20  TRN2-LANGUAGE-VAL          PIC X(20).


       01  PQVETRN2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  TRN2-LANGUAGE                  PIC 9(4) VALUE ZERO.
             88  TRN2-LANGUAGE-NONE-SELECTED   VALUE ZERO.
      *
