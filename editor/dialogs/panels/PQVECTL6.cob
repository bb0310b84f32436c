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
      *:-            Panel Name: PQVECTL6    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1588           *
      *:-            RuntimeRev: 9           Fields...: 7              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL6-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL6-1-HEADER.
             10  PQVECTL6-CURRENT-PANELSET.
               15  PQVECTL6-PANEL-NAME        PIC X(8) VALUE 'PQVECTL6'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL6-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL6-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL6-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL6-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL6-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL6-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL6-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL6-FIELD-PROPERTIES             VALUE 1.
               88  PQVECTL6-VALUES                       VALUE 4.
               88  PQVECTL6-TIPS                         VALUE 8.
               88  PQVECTL6-OK                           VALUE 2.
               88  PQVECTL6-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL6-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL6-ELEMENTS-H                VALUE 1005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL6-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL6-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL6-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL6-DO-CLOSE                     VALUE 2.
               88  PQVECTL6-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL6-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL6-DO-RESTORE                   VALUE 5.
               88  PQVECTL6-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL6-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL6-ACTIVATED-PANELSET.
               15  PQVECTL6-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL6-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL6-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL6-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 7.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL6-ACTIVE-FIELD-DATA.
               15  PQVECTL6-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL6-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL6-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL6-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL6-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL6-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL6-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL6-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL6-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL6-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL6-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL6-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL6-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL6-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL6-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL6-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL6-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL6-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL6-WIDTH            PIC S9(9) COMP-5 VALUE 241.
               15  PQVECTL6-HEIGHT           PIC S9(9) COMP-5 VALUE 186.

           05  PQVECTL6-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL6-ATTRIBUTE-TABLE PIC X(35) VALUE LOW-VALUES.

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
      *                         :      PQVECTL6-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL6-ATTRIBUTE-TABLE.
               15  CTL6-SIMPLE-A.
                 20  CTL6-SIMPLE-P                    PIC X.
                 20  CTL6-SIMPLE-C                    PIC S9(4) COMP-5.
                 20  CTL6-SIMPLE-O                    PIC X.
                 20  CTL6-SIMPLE-M                    PIC X.
               15  CTL6-DROP-DOWN-A.
                 20  CTL6-DROP-DOWN-P                 PIC X.
                 20  CTL6-DROP-DOWN-C                 PIC S9(4) COMP-5.
                 20  CTL6-DROP-DOWN-O                 PIC X.
                 20  CTL6-DROP-DOWN-M                 PIC X.
               15  CTL6-DROP-DOWN-LIST-A.
                 20  CTL6-DROP-DOWN-LIST-P            PIC X.
                 20  CTL6-DROP-DOWN-LIST-C            PIC S9(4) COMP-5.
                 20  CTL6-DROP-DOWN-LIST-O            PIC X.
                 20  CTL6-DROP-DOWN-LIST-M            PIC X.
               15  CTL6-FIELD-NAME-A.
                 20  CTL6-FIELD-NAME-P                PIC X.
                 20  CTL6-FIELD-NAME-C                PIC S9(4) COMP-5.
                 20  CTL6-FIELD-NAME-O                PIC X.
                 20  CTL6-FIELD-NAME-M                PIC X.
               15  CTL6-ELEMENTS-A.
                 20  CTL6-ELEMENTS-P                  PIC X.
                 20  CTL6-ELEMENTS-C                  PIC S9(4) COMP-5.
                 20  CTL6-ELEMENTS-O                  PIC X.
                 20  CTL6-ELEMENTS-M                  PIC X.
               15  CTL6-SORT-A.
                 20  CTL6-SORT-P                      PIC X.
                 20  CTL6-SORT-C                      PIC S9(4) COMP-5.
                 20  CTL6-SORT-O                      PIC X.
                 20  CTL6-SORT-M                      PIC X.
               15  CTL6-PICTURE-A.
                 20  CTL6-PICTURE-P                   PIC X.
                 20  CTL6-PICTURE-C                   PIC S9(4) COMP-5.
                 20  CTL6-PICTURE-O                   PIC X.
                 20  CTL6-PICTURE-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL6-ATTRIBUTE-TABLE.
               15  PQVECTL6-ATTRIBUTE-BLOCK
                                       OCCURS 7 INDEXED PQVECTL6-IDX.
                 20  PQVECTL6-FIELD-PAINT             PIC X.
                 20  PQVECTL6-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL6-FIELD-OPTION            PIC X.
                 20  PQVECTL6-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL6-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL6-DIS-VALUES                PIC X.
                 88  PQVECTL6-VALUES-DISABLED         VALUE 'Y'.
                 88  PQVECTL6-VALUES-ENABLED          VALUE ' '.
                 88  PQVECTL6-VALUES-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVECTL6-DIS-TIPS                  PIC X.
                 88  PQVECTL6-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL6-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL6-TIPS-FOCUSED            VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PQVECTL6-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Combobox Properties'.
               15  M--FIELD-PROPERTIES               PIC X(19) VALUE
              'Field properties...'.
               15  M--VALUES                         PIC X(16) VALUE
              'List contains...'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(7) VALUE
              'PICTURE'.
               15  C--CTL-0006                       PIC X(19) VALUE
              'Field properties...'.
               15  C--CTL-0007                       PIC X(15) VALUE
              'List definition'.
               15  C--CTL-0008                       PIC X(26) VALUE
              'Number of elements in list'.
               15  C--CTL-0010                       PIC X(16) VALUE
              'List contains...'.
               15  C--CTL-0011                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL6-SORT                      PIC X(28) VALUE
              'Sort the list when displayed'.
               15  C--CTL-0013                       PIC X(13) VALUE
              'Combobox type'.
               15  C--CTL6-SIMPLE                    PIC X(60) VALUE
              'Edit control with list always present (not a drop-down' &
              ' list)'.
               15  C--CTL6-DROP-DOWN                 PIC X(34) VALUE
              'Edit control with a drop-down list'.
               15  C--CTL6-DROP-DOWN-LIST            PIC X(38) VALUE
              'No edit control; only a drop-down list'.
               15  C--CTL-0017                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0018                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0019                       PIC X(6) VALUE
              'Cancel'.
               15  T--FIELD-PROPERTIES               PIC X(39) VALUE
              'Click here to define the ComboBox field'.
               15  T--VALUES                         PIC X(67) VALUE
              'If you want to pre-load values for the field click her' &
              'e. (150 Max).'.
               15  T--TIPS                           PIC X(36) VALUE
              'Collect Field help for this ComboBox'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL6-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL6-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL6-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL6-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL6-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL6-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL6-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF6C060000160300000200E5020000010000003800000085DF02' &
            X'0000D50381AE0381AE0381D123C232010000380100003E0100005C' &
            X'010000CE010000F8010000F8010000F801000016020000160200'.
           05  FILLER                                PIC X(80) VALUE
            X'00690600006906000005060000690600006A0600006A0600006A06' &
            X'2E8101038143038101038713000700010005078125038125088408' &
            X'C800F10381BA1781052F876A0600000100010383130014038313'.
           05  FILLER                                PIC X(80) VALUE
            X'002703831000370383020039038302003B03830600410383160057' &
            X'03811007816703810707816E038313008103830F009003811A0781' &
            X'AA03831000BA03830C00C603831C00E203830D00EF039F3C002B'.
           05  FILLER                                PIC X(80) VALUE
            X'01000022004D010000260073010000020075010000020077010000' &
            X'062B917D0100002700A40100004300E7010000240D810A11810403' &
            X'81040381E903812E0384070001500F810711810A03811203813C'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F810107810403831E000403814803811003819E' &
            X'03810C0384800880500D8341000711810A03812203812803810805' &
            X'8201500F8101078127038312000703814803812003815003810C'.
           05  FILLER                                PIC X(80) VALUE
            X'0384800880500D834100080F8301009C03811F03814A03810E0582' &
            X'01500F810A1181040381360381E903811E0384070001500F810711' &
            X'810A038144038164038108058201500F81010781220383040005'.
           05  FILLER                                PIC X(80) VALUE
            X'03817003814203811E03810C0384820081500B8540000001080F83' &
            X'02009C03814103814A03810E058201500F810A1181040381580381' &
            X'E90381180384070001500F8102078126038301000603810A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'620381DC03810A0384030001500D8341000A1181040381740381E9' &
            X'03812E0384070001500F8104078101038301000103810A03817E03' &
            X'81E003810A0384090003500D8341000407810203830100020381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A03818A0381E003810A0384090001500D83410004078103038301' &
            X'000303810A0381960381E003810A0384090001500D834100080F83' &
            X'0300040381A603811E03810E058201500F81080F8304007D0381'.
           05  FILLER                                PIC X(70) VALUE
            X'A603813603810E0384010001500F81080F830500B70381A6038136' &
            X'03810E058201500F8338310111833831040D81D203833831080D81' &
            X'D4038338310211833831031183200000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL6-3.
           05  FILLER                         PIC X.


       01  PQVECTL6-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL6-SIMPLE                    PIC 9 VALUE 0.
               88 CTL6-SIMPLE-ON  VALUE 1.
               88 CTL6-SIMPLE-OFF VALUE 0.

           05  CTL6-DROP-DOWN                 PIC 9 VALUE 0.
               88 CTL6-DROP-DOWN-ON  VALUE 1.
               88 CTL6-DROP-DOWN-OFF VALUE 0.

           05  CTL6-DROP-DOWN-LIST            PIC 9 VALUE 0.
               88 CTL6-DROP-DOWN-LIST-ON  VALUE 1.
               88 CTL6-DROP-DOWN-LIST-OFF VALUE 0.
           05  CTL6-FIELD-NAME                PIC X(30) VALUE SPACE.
           05  CTL6-ELEMENTS                  PIC 9(4) VALUE ZERO.

           05  CTL6-SORT                      PIC 9 VALUE 0.
               88 CTL6-SORT-ON  VALUE 1.
               88 CTL6-SORT-OFF VALUE 0.
           05  CTL6-PICTURE                   PIC X(18) VALUE SPACE.
      *
