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
      *:-            Panel Name: PQVEDLNG    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 927            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEDLNG-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEDLNG-1-HEADER.
             10  PQVEDLNG-CURRENT-PANELSET.
               15  PQVEDLNG-PANEL-NAME        PIC X(8) VALUE 'PQVEDLNG'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEDLNG-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEDLNG-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEDLNG-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEDLNG-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEDLNG-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEDLNG-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEDLNG-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEDLNG-OK                           VALUE 1.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEDLNG-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEDLNG-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEDLNG-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEDLNG-DO-CLOSE                     VALUE 2.
               88  PQVEDLNG-DO-MINIMIZE                  VALUE 3.
               88  PQVEDLNG-DO-MAXIMIZE                  VALUE 4.
               88  PQVEDLNG-DO-RESTORE                   VALUE 5.
               88  PQVEDLNG-DO-ACTIVATE                  VALUE 6.
               88  PQVEDLNG-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEDLNG-ACTIVATED-PANELSET.
               15  PQVEDLNG-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEDLNG-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEDLNG-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEDLNG-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEDLNG-ACTIVE-FIELD-DATA.
               15  PQVEDLNG-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEDLNG-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEDLNG-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEDLNG-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEDLNG-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEDLNG-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEDLNG-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEDLNG-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEDLNG-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEDLNG-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEDLNG-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEDLNG-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEDLNG-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEDLNG-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEDLNG-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEDLNG-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEDLNG-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEDLNG-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEDLNG-WIDTH            PIC S9(9) COMP-5 VALUE 200.
               15  PQVEDLNG-HEIGHT           PIC S9(9) COMP-5 VALUE 132.

           05  PQVEDLNG-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEDLNG-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVEDLNG-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEDLNG-ATTRIBUTE-TABLE.
               15  LANGUAGE-A.
                 20  LANGUAGE-P                       PIC X.
                 20  LANGUAGE-C                       PIC S9(4) COMP-5.
                 20  LANGUAGE-O                       PIC X.
                 20  LANGUAGE-M                       PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEDLNG-ATTRIBUTE-TABLE.
               15  PQVEDLNG-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVEDLNG-IDX.
                 20  PQVEDLNG-FIELD-PAINT             PIC X.
                 20  PQVEDLNG-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEDLNG-FIELD-OPTION            PIC X.
                 20  PQVEDLNG-FIELD-MISC              PIC X.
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
             10  PQVEDLNG-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(28) VALUE
              'Select Edit Session Language'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  C--CTL-0001                       PIC X(235) VALUE
              'Select the language in which you wish to edit this pan' &
              'el.  Language must have been previously defined using ' &
              'the Translations Menu Item.  You should view your pane' &
              'l in all languages you defind to adjust text sizes for' &
              ' various languages.'.
               15  C--CTL-0003                       PIC X(2) VALUE
              'OK'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEDLNG-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEDLNG-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEDLNG-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEDLNG-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEDLNG-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEDLNG-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEDLNG-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF27020000030100000200C4010000D40000000400000085BE01' &
            X'0000B30381AE0381AE27C23201000032010000380100003E010000' &
            X'500100005601000056010000560100005C0100005C0100000F02'.
           05  FILLER                                PIC X(80) VALUE
            X'00000F020000FB01000025020000250200002502000025022E8101' &
            X'0381EB0381010383030001038101078107038107088408C800C803' &
            X'81841781012F810103831C001D038302001F0381EB07850A0100'.
           05  FILLER                                PIC X(80) VALUE
            X'00020D81071181080381080381B8038130058201500F8105078101' &
            X'038304000103810803813C03817803814003840100A1500D834100' &
            X'080F8301008803816E03813803810E0384010001500F83383101'.
           05  FILLER                                PIC X(19) VALUE
            X'1581D4058302000C03850A0014004183000000'.


       01  PQVEDLNG-3.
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
      *                         : LANGUAGE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 LANGUAGE-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  LANGUAGE-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  LANGUAGE-SELS VALUE LOW-VALUES.
               15  LANGUAGE-SEL OCCURS 10 INDEXED LANGUAGE-SDX PIC X.
                 88 LANGUAGE-SELECTED VALUE 'S'.
                 88 LANGUAGE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  LANGUAGE-TBL.
               15  DAT--13-200 PIC X(200) VALUE LOW-VALUES.
             10  FILLER REDEFINES LANGUAGE-TBL.
               15  LANGUAGE-ITM OCCURS 10 INDEXED LANGUAGE-IDX.
                 20  LANGUAGE-VAL          PIC X(20).


       01  PQVEDLNG-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  LANGUAGE                       PIC 9(4) VALUE ZERO.
             88  LANGUAGE-NONE-SELECTED   VALUE ZERO.
      *
