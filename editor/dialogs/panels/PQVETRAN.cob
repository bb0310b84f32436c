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
      *:-            Panel Name: PQVETRAN    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 6659           *
      *:-            RuntimeRev: 9           Fields...: 9              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVETRAN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVETRAN-1-HEADER.
             10  PQVETRAN-CURRENT-PANELSET.
               15  PQVETRAN-PANEL-NAME        PIC X(8) VALUE 'PQVETRAN'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVETRAN-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVETRAN-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVETRAN-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVETRAN-EVENT-INACTIVATED            VALUE 8901.
               88  PQVETRAN-EVENT-ACTIVATED              VALUE 8900.
               88  PQVETRAN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVETRAN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVETRAN-NEXT                         VALUE 1.
               88  PQVETRAN-PREVIOUS                     VALUE 2.
               88  PQVETRAN-ADD-LANGUAGE                 VALUE 3.
               88  PQVETRAN-DONE                         VALUE 4.
               88  PQVETRAN-APPLY                        VALUE 5.
               88  PQVETRAN-DELETE-LANGUAGE              VALUE 7.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVETRAN-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 TRAN-TARGET-H                  VALUE 1002.
               88 TRAN-TARGET-B                  VALUE -4002.
               88 TRAN-SLOT-H                    VALUE 1003.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVETRAN-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVETRAN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVETRAN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVETRAN-DO-CLOSE                     VALUE 2.
               88  PQVETRAN-DO-MINIMIZE                  VALUE 3.
               88  PQVETRAN-DO-MAXIMIZE                  VALUE 4.
               88  PQVETRAN-DO-RESTORE                   VALUE 5.
               88  PQVETRAN-DO-ACTIVATE                  VALUE 6.
               88  PQVETRAN-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVETRAN-ACTIVATED-PANELSET.
               15  PQVETRAN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVETRAN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVETRAN-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVETRAN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 9.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVETRAN-ACTIVE-FIELD-DATA.
               15  PQVETRAN-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVETRAN-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVETRAN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVETRAN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVETRAN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVETRAN-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVETRAN-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVETRAN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVETRAN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVETRAN-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVETRAN-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVETRAN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVETRAN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVETRAN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVETRAN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVETRAN-SIZE-POSITION.
      *                         : In Pixels
               15  PQVETRAN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVETRAN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVETRAN-WIDTH            PIC S9(9) COMP-5 VALUE 467.
               15  PQVETRAN-HEIGHT           PIC S9(9) COMP-5 VALUE 266.

           05  PQVETRAN-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVETRAN-ATTRIBUTE-TABLE PIC X(45) VALUE LOW-VALUES.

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
      *                         :      PQVETRAN-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVETRAN-ATTRIBUTE-TABLE.
               15  TRAN-PRIMARY-NAME-A.
                 20  TRAN-PRIMARY-NAME-P              PIC X.
                 20  TRAN-PRIMARY-NAME-C              PIC S9(4) COMP-5.
                 20  TRAN-PRIMARY-NAME-O              PIC X.
                 20  TRAN-PRIMARY-NAME-M              PIC X.
               15  TRAN-TARGET-A.
                 20  TRAN-TARGET-P                    PIC X.
                 20  TRAN-TARGET-C                    PIC S9(4) COMP-5.
                 20  TRAN-TARGET-O                    PIC X.
                 20  TRAN-TARGET-M                    PIC X.
               15  TRAN-SLOT-A.
                 20  TRAN-SLOT-P                      PIC X.
                 20  TRAN-SLOT-C                      PIC S9(4) COMP-5.
                 20  TRAN-SLOT-O                      PIC X.
                 20  TRAN-SLOT-M                      PIC X.
               15  TRAN-COUNT-A.
                 20  TRAN-COUNT-P                     PIC X.
                 20  TRAN-COUNT-C                     PIC S9(4) COMP-5.
                 20  TRAN-COUNT-O                     PIC X.
                 20  TRAN-COUNT-M                     PIC X.
               15  TRAN-USE-A.
                 20  TRAN-USE-P                       PIC X.
                 20  TRAN-USE-C                       PIC S9(4) COMP-5.
                 20  TRAN-USE-O                       PIC X.
                 20  TRAN-USE-M                       PIC X.
               15  TRAN-PRIMARY-A.
                 20  TRAN-PRIMARY-P                   PIC X.
                 20  TRAN-PRIMARY-C                   PIC S9(4) COMP-5.
                 20  TRAN-PRIMARY-O                   PIC X.
                 20  TRAN-PRIMARY-M                   PIC X.
               15  TRAN-TRANSLATION-A.
                 20  TRAN-TRANSLATION-P               PIC X.
                 20  TRAN-TRANSLATION-C               PIC S9(4) COMP-5.
                 20  TRAN-TRANSLATION-O               PIC X.
                 20  TRAN-TRANSLATION-M               PIC X.
               15  TRAN-TARGET-NAME-A.
                 20  TRAN-TARGET-NAME-P               PIC X.
                 20  TRAN-TARGET-NAME-C               PIC S9(4) COMP-5.
                 20  TRAN-TARGET-NAME-O               PIC X.
                 20  TRAN-TARGET-NAME-M               PIC X.
               15  TRAN-SKIP-EMPTY-A.
                 20  TRAN-SKIP-EMPTY-P                PIC X.
                 20  TRAN-SKIP-EMPTY-C                PIC S9(4) COMP-5.
                 20  TRAN-SKIP-EMPTY-O                PIC X.
                 20  TRAN-SKIP-EMPTY-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVETRAN-ATTRIBUTE-TABLE.
               15  PQVETRAN-ATTRIBUTE-BLOCK
                                       OCCURS 9 INDEXED PQVETRAN-IDX.
                 20  PQVETRAN-FIELD-PAINT             PIC X.
                 20  PQVETRAN-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVETRAN-FIELD-OPTION            PIC X.
                 20  PQVETRAN-FIELD-MISC              PIC X.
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
             10  PQVETRAN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Language Translation'.
               15  M--NEXT                           PIC X(4) VALUE
              'Next'.
               15  M--PREVIOUS                       PIC X(8) VALUE
              'Previous'.
               15  M--ADD-LANGUAGE                   PIC X(16) VALUE
              'Add New Language'.
               15  M--DONE                           PIC X(4) VALUE
              'Done'.
               15  M--APPLY                          PIC X(5) VALUE
              'Apply'.
               15  M--MENU-0006                      PIC X(15) VALUE
              'Special Options'.
               15  M--DELETE-LANGUAGE                PIC X(15) VALUE
              'Delete Language'.
               15  C--CTL-0001                       PIC X(16) VALUE
              'Primary Language'.
               15  C--CTL-0003                       PIC X(22) VALUE
              'Select Target Language'.
               15  C--CTL-0005                       PIC X(17) VALUE
              'Selected Language'.
               15  C--TRAN-SKIP-EMPTY                PIC X(18) VALUE
              'Skip empty strings'.
               15  C--CTL-0008                       PIC X(6) VALUE
              'String'.
               15  C--CTL-0010                       PIC X(2) VALUE
              'Of'.
               15  C--CTL-0012                       PIC X(19) VALUE
              'String is used for:'.
               15  C--CTL-0014                       PIC X(35) VALUE
              'This is the primary language string'.
               15  C--CTL-0016                       PIC X(61) VALUE
              'Enter your translation of the above string in the spac' &
              'e below'.
               15  C--CTL-0018                       PIC X(73) VALUE
              'Note: Each language you add increases the storage requ' &
              'ired for the panel.'.
               15  C--CTL-0019                       PIC X(142) VALUE
              'Bear in mind that Controls are not resized to fit the ' &
              'string.  The string must fit the design size of the sc' &
              'reen element on which it appears .'.
               15  C--CTL-0020                       PIC X(107) VALUE
              'You may make corrections to both strings.  You may int' &
              'errupt your work and return to this task at any time.'.
               15  C--CTL-0021                       PIC X(100) VALUE
              'After making changes above, press the Apply button to ' &
              'save your changes and step to the next string.'.
               15  C--CTL-0022                       PIC X(4) VALUE
              'Next'.
               15  C--CTL-0023                       PIC X(8) VALUE
              'Previous'.
               15  C--CTL-0024                       PIC X(16) VALUE
              'Add New Language'.
               15  C--CTL-0025                       PIC X(4) VALUE
              'Done'.
               15  C--CTL-0026                       PIC X(5) VALUE
              'Apply'.
               15  H--TRAN-TARGET                    PIC X(37) VALUE
              'Choose the language to translate into'.
               15  T--NEXT                           PIC X(68) VALUE
              'Fetches the next string and places them into the field' &
              's for editing.'.
               15  T--PREVIOUS                       PIC X(73) VALUE
              'Fetches the prior string set and places them into the ' &
              'fields for editing.'.
               15  T--ADD-LANGUAGE                   PIC X(58) VALUE
              'Adds another language to this panel. Maximum 10 Langua' &
              'ges.'.
               15  T--DONE                           PIC X(36) VALUE
              'Saves your work and exits this task.'.
               15  T--APPLY                          PIC X(29) VALUE
              'Saves the changes you entered'.
               15  T--TOOLTIP-0006                   PIC X(29) VALUE
              'Special rarely used functions'.
               15  T--DELETE-LANGUAGE                PIC X(27) VALUE
              'Deletes and entire language'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVETRAN-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVETRAN-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVETRAN-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVETRAN-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVETRAN-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVETRAN-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVETRAN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF640800000604000002002C050000D4000000FD0F0000852605' &
            X'0000DB0381AE0381AE27C232010000320100003801000062010000' &
            X'FE0100003402000034020000340200005E0200005E0200004C08'.
           05  FILLER                                PIC X(80) VALUE
            X'00004C080000C007000062080000620800006208000062082E8101' &
            X'03818E03810103831A0009038107078132038132088908C800D301' &
            X'00000A011681070381062B810103831400150383040019038308'.
           05  FILLER                                PIC X(80) VALUE
            X'002103831000310383040035038305003A03830F004903830F0058' &
            X'03811007816803811607817E03811107818F03831200A103810607' &
            X'81A70381020781A90381130781BC0381230781DF03813D07B51C'.
           05  FILLER                                PIC X(80) VALUE
            X'0100004900650100008E00F30100006B005E0200006400C2020000' &
            X'0400C60200000800CE0200001000DE0200000400E2020000050785' &
            X'E7020000252BAB0C0300004400500300004900990300003A00D3'.
           05  FILLER                                PIC X(80) VALUE
            X'0300002400F70300001D00140400001D00310400001B0007118108' &
            X'038106038164038108058201500F81010781010383140001038108' &
            X'03811003816403810C0384880081500D83410007118108038122'.
           05  FILLER                                PIC X(80) VALUE
            X'038164038108058201500F8105078115038304000203810803812C' &
            X'03816403814003840100A1500B8582004100071181080381720381' &
            X'64038108058201500F81010787E90F000014000803810803817C'.
           05  FILLER                                PIC X(80) VALUE
            X'03816403810C0384880081500D834100020787FD0F000001000903' &
            X'810803818E03816403810C0384030001500D834100071181780381' &
            X'06038118038108058201500F8101078119038309000303819203'.
           05  FILLER                                PIC X(80) VALUE
            X'810403812C03810C0384800081500B8580004100071181C2038106' &
            X'03810C038108058201500F810107812203830900040381D0038104' &
            X'03812C03810C0384800880500D83410007118504010000060381'.
           05  FILLER                                PIC X(80) VALUE
            X'48038108058201500F810107812B03831E000503854E0100000403' &
            X'817C03810C0384800880500D834100071181780381160385520100' &
            X'0008058201500F81030781490383D00706038178038120038552'.
           05  FILLER                                PIC X(80) VALUE
            X'0100003603844410A1500D8341000711817803815A038552010000' &
            X'08058201500F8103078719080000D0070703817803816403855201' &
            X'00003603844410A1500D834100071181080381A00385C2010000'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F81071181080381AA0385C201000010058201500F81' &
            X'071181080381BC0385C201000010058201500F81071181080381CE' &
            X'0385C201000008058201500F81080F830100080381E203815403'.
           05  FILLER                                PIC X(80) VALUE
            X'810E058201500F81080F830200640381E203815403810E05820150' &
            X'0F81080F830300C00381E203815403810E058201500F81080F8704' &
            X'001C010000E203815403810E058201500F81080F870500780100'.
           05  FILLER                                PIC X(70) VALUE
            X'00E203815403810E0384010001500F833831011183383102118338' &
            X'310311833831041183383105118230310481100D833032071581D4' &
            X'058302000C03850A0014004183000000'.


       01  PQVETRAN-3.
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
      *                         : TRAN-TARGET
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 TRAN-TARGET-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  TRAN-TARGET-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  TRAN-TARGET-SELS VALUE LOW-VALUES.
               15  TRAN-TARGET-SEL OCCURS 10 INDEXED TRAN-TARGET-SDX
                                           PIC X.
                 88 TRAN-TARGET-SELECTED VALUE 'S'.
                 88 TRAN-TARGET-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  TRAN-TARGET-TBL.
               15  DAT--13-200 PIC X(200) VALUE LOW-VALUES.
             10  FILLER REDEFINES TRAN-TARGET-TBL.
               15  TRAN-TARGET-ITM OCCURS 10 INDEXED TRAN-TARGET-IDX.
                 20  TRAN-TARGET-VAL          PIC X(20).


       01  PQVETRAN-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  TRAN-PRIMARY-NAME              PIC X(20) VALUE SPACE.
           05  TRAN-TARGET                    PIC 9(4) VALUE ZERO.
             88  TRAN-TARGET-NONE-SELECTED   VALUE ZERO.
           05  TRAN-SLOT                      PIC X(9) VALUE SPACE.
           05  TRAN-COUNT                     PIC 9(9) VALUE ZERO.
           05  TRAN-USE                       PIC X(30) VALUE SPACE.
           05  TRAN-PRIMARY                   PIC X(2000) VALUE SPACE.
           05  TRAN-TRANSLATION               PIC X(2000) VALUE SPACE.
           05  TRAN-TARGET-NAME               PIC X(20) VALUE SPACE.

           05  TRAN-SKIP-EMPTY                PIC 9 VALUE 0.
               88 TRAN-SKIP-EMPTY-ON  VALUE 1.
               88 TRAN-SKIP-EMPTY-OFF VALUE 0.
      *
