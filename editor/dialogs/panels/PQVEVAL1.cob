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
      *:-            Panel Name: PQVEVAL1    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 17240          *
      *:-            RuntimeRev: 9           Fields...: 6              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEVAL1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEVAL1-1-HEADER.
             10  PQVEVAL1-CURRENT-PANELSET.
               15  PQVEVAL1-PANEL-NAME        PIC X(8) VALUE 'PQVEVAL1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEVAL1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEVAL1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEVAL1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEVAL1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEVAL1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEVAL1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEVAL1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEVAL1-UPDATE                       VALUE 1.
               88  PQVEVAL1-ADD                          VALUE 2.
               88  PQVEVAL1-DELETE                       VALUE 4.
               88  PQVEVAL1-DONE                         VALUE 3.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEVAL1-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 VAL1-VALUES-B                  VALUE -4003.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEVAL1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEVAL1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEVAL1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEVAL1-DO-CLOSE                     VALUE 2.
               88  PQVEVAL1-DO-MINIMIZE                  VALUE 3.
               88  PQVEVAL1-DO-MAXIMIZE                  VALUE 4.
               88  PQVEVAL1-DO-RESTORE                   VALUE 5.
               88  PQVEVAL1-DO-ACTIVATE                  VALUE 6.
               88  PQVEVAL1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEVAL1-ACTIVATED-PANELSET.
               15  PQVEVAL1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEVAL1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEVAL1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEVAL1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 6.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEVAL1-ACTIVE-FIELD-DATA.
               15  PQVEVAL1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEVAL1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEVAL1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEVAL1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEVAL1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEVAL1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEVAL1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEVAL1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEVAL1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEVAL1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEVAL1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEVAL1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEVAL1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEVAL1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEVAL1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEVAL1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEVAL1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEVAL1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEVAL1-WIDTH            PIC S9(9) COMP-5 VALUE 343.
               15  PQVEVAL1-HEIGHT           PIC S9(9) COMP-5 VALUE 241.

           05  PQVEVAL1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEVAL1-ATTRIBUTE-TABLE PIC X(30) VALUE LOW-VALUES.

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
      *                         :      PQVEVAL1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEVAL1-ATTRIBUTE-TABLE.
               15  VAL1-MUST-VALIDATE-A.
                 20  VAL1-MUST-VALIDATE-P             PIC X.
                 20  VAL1-MUST-VALIDATE-C             PIC S9(4) COMP-5.
                 20  VAL1-MUST-VALIDATE-O             PIC X.
                 20  VAL1-MUST-VALIDATE-M             PIC X.
               15  VAL1-SELECTED-A.
                 20  VAL1-SELECTED-P                  PIC X.
                 20  VAL1-SELECTED-C                  PIC S9(4) COMP-5.
                 20  VAL1-SELECTED-O                  PIC X.
                 20  VAL1-SELECTED-M                  PIC X.
               15  VAL1-VALUES-A.
                 20  VAL1-VALUES-P                    PIC X.
                 20  VAL1-VALUES-C                    PIC S9(4) COMP-5.
                 20  VAL1-VALUES-O                    PIC X.
                 20  VAL1-VALUES-M                    PIC X.
               15  VAL1-FIELD-HELP-A.
                 20  VAL1-FIELD-HELP-P                PIC X.
                 20  VAL1-FIELD-HELP-C                PIC S9(4) COMP-5.
                 20  VAL1-FIELD-HELP-O                PIC X.
                 20  VAL1-FIELD-HELP-M                PIC X.
               15  VAL1-SPACES-LEGAL-A.
                 20  VAL1-SPACES-LEGAL-P              PIC X.
                 20  VAL1-SPACES-LEGAL-C              PIC S9(4) COMP-5.
                 20  VAL1-SPACES-LEGAL-O              PIC X.
                 20  VAL1-SPACES-LEGAL-M              PIC X.
               15  VAL1-RANGE-A.
                 20  VAL1-RANGE-P                     PIC X.
                 20  VAL1-RANGE-C                     PIC S9(4) COMP-5.
                 20  VAL1-RANGE-O                     PIC X.
                 20  VAL1-RANGE-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEVAL1-ATTRIBUTE-TABLE.
               15  PQVEVAL1-ATTRIBUTE-BLOCK
                                       OCCURS 6 INDEXED PQVEVAL1-IDX.
                 20  PQVEVAL1-FIELD-PAINT             PIC X.
                 20  PQVEVAL1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEVAL1-FIELD-OPTION            PIC X.
                 20  PQVEVAL1-FIELD-MISC              PIC X.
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
             10  PQVEVAL1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(30) VALUE
              'Validation Data Specifications'.
               15  M--UPDATE                         PIC X(21) VALUE
              'Update Selected Entry'.
               15  M--ADD                            PIC X(7) VALUE
              'Add New'.
               15  M--DELETE                         PIC X(15) VALUE
              'Delete Selected'.
               15  M--DONE                           PIC X(4) VALUE
              'Done'.
               15  C--CTL-0001                       PIC X(191) VALUE
              'Data validation provides GUI Quorvel with a list of le' &
              'gal values for this data field.  User input will be ch' &
              'ecked against this list, to ensure that valid data has' &
              ' been entered into the field.'.
               15  C--VAL1-MUST-VALIDATE             PIC X(61) VALUE
              'MUST Validate : may not exit field untill legal value ' &
              'entered'.
               15  C--CTL-0003                       PIC X(247) VALUE
              'Warning, MUST Validate may make it impossible for user' &
              's to exit the screen if they are unable to supply a co' &
              'rrect value.  Make sure values are known, either by di' &
              'splaying them on the screen or making them available i' &
              'n documentation or Field Help. '.
               15  C--VAL1-FIELD-HELP                PIC X(29) VALUE
              'List the values in Field Help'.
               15  C--VAL1-SPACES-LEGAL              PIC X(24) VALUE
              'Spaces are a legal value'.
               15  C--CTL-0007                       PIC X(165) VALUE
              'To EDIT entries, Select the entry from the  list box. ' &
              ' Field will appear below.  Change the content and pres' &
              's Update.  To Add, enter a new value below and press A' &
              'DD.'.
               15  C--CTL-0008                       PIC X(153) VALUE
              'Values may include ranges, for example the numbers 1 t' &
              'hru 9 can be entered as 1:9.  You can choose the range' &
              ' indicator character. It defaults to a colon.'.
               15  C--CTL-0009                       PIC X(14) VALUE
              'Selected Value'.
               15  C--CTL-0011                       PIC X(15) VALUE
              'Range indicator'.
               15  C--CTL-0013                       PIC X(43) VALUE
              'Current Limits: 150 entries 100 bytes each.'.
               15  C--CTL-0014                       PIC X(21) VALUE
              'Update Selected Entry'.
               15  C--CTL-0015                       PIC X(7) VALUE
              'Add New'.
               15  C--CTL-0016                       PIC X(15) VALUE
              'Delete Selected'.
               15  C--CTL-0017                       PIC X(4) VALUE
              'Done'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEVAL1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEVAL1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEVAL1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEVAL1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEVAL1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEVAL1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEVAL1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFDF050000C00200000200FC040000303B00006C00000085F604' &
            X'0000CC0381AE0381AE27C232010000320100003801000050010000' &
            X'B6010000DA010000DA010000DA010000F2010000F2010000C705'.
           05  FILLER                                PIC X(80) VALUE
            X'0000C705000077050000DD050000DD050000DD050000DD052E8101' &
            X'0381F70381010383110006038104078120038120088808C8005701' &
            X'0000F11781042F810103831E001F0383150034038307003B0383'.
           05  FILLER                                PIC X(80) VALUE
            X'0F004A038304004E0399BF000D0100003D004A010000F700410200' &
            X'001D005E02000018079176020000A5001B0300009900B40300000E' &
            X'0785C20300000F079DD10300002B00FC03000015001104000007'.
           05  FILLER                                PIC X(80) VALUE
            X'00180400000F0027040000043D8107118108038106038547010000' &
            X'18058201500F810207810103830100010381080381200385470100' &
            X'000A0384032001500D8341000711810803812C03854701000018'.
           05  FILLER                                PIC X(80) VALUE
            X'058201500F810207816A03830100040381080381460381A003810A' &
            X'0384032001500D8341000207816B03830100050381B00381460381' &
            X'9F03810A0384032001500D834100050781660383040003038108'.
           05  FILLER                                PIC X(80) VALUE
            X'0381540381C803816403840100A1500B8502004100071181D60381' &
            X'54038179038138058201500F81071181D603818E03817903812805' &
            X'8201500F81071181080381BE03813C038108058201500F810107'.
           05  FILLER                                PIC X(80) VALUE
            X'810203836400020381460381BC0385090100000C0384800081500D' &
            X'834100071181080381CE03813C038108058201500F810107816C03' &
            X'830100060381460381CC03811003810C0384800081500D834100'.
           05  FILLER                                PIC X(80) VALUE
            X'071181600381CE03818C038108058201500F81080F830100080381' &
            X'DE03814C03810E058201500F81080F8302005C0381DE03814C0381' &
            X'0E0384010001500F81080F830300B00381DE03814C03810E0582'.
           05  FILLER                                PIC X(64) VALUE
            X'01500F81080F87040004010000DE03814C03810E058201500F8338' &
            X'31011183383102118338310411833831031582303B048302009803' &
            X'85960064004183000000'.


       01  PQVEVAL1-3.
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
      *                         : VAL1-VALUES
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 VAL1-VALUES-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  VAL1-VALUES-MAX PIC 9(4) COMP-5 VALUE 150.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  VAL1-VALUES-SELS VALUE LOW-VALUES.
               15  VAL1-VALUES-SEL OCCURS 150 INDEXED VAL1-VALUES-SDX
                                           PIC X.
                 88 VAL1-VALUES-SELECTED VALUE 'S'.
                 88 VAL1-VALUES-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  VAL1-VALUES-TBL.
               15  DAT--153-15000 PIC X(15000) VALUE LOW-VALUES.
             10  FILLER REDEFINES VAL1-VALUES-TBL.
               15  VAL1-VALUES-ITM OCCURS 150 INDEXED VAL1-VALUES-IDX.
                 20  VAL1-VALUES-VAL          PIC X(0100).


       01  PQVEVAL1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  VAL1-MUST-VALIDATE             PIC 9 VALUE 0.
               88 VAL1-MUST-VALIDATE-ON  VALUE 1.
               88 VAL1-MUST-VALIDATE-OFF VALUE 0.
           05  VAL1-SELECTED                  PIC X(100) VALUE SPACE.
           05  VAL1-VALUES                    PIC 9(4) VALUE ZERO.
             88  VAL1-VALUES-NONE-SELECTED   VALUE ZERO.

           05  VAL1-FIELD-HELP                PIC 9 VALUE 0.
               88 VAL1-FIELD-HELP-ON  VALUE 1.
               88 VAL1-FIELD-HELP-OFF VALUE 0.

           05  VAL1-SPACES-LEGAL              PIC 9 VALUE 0.
               88 VAL1-SPACES-LEGAL-ON  VALUE 1.
               88 VAL1-SPACES-LEGAL-OFF VALUE 0.
           05  VAL1-RANGE                     PIC X(1) VALUE SPACE.
      *
