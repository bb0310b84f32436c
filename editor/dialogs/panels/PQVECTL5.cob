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
      *:-            Panel Name: PQVECTL5    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2024           *
      *:-            RuntimeRev: 9           Fields...: 13             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL5-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL5-1-HEADER.
             10  PQVECTL5-CURRENT-PANELSET.
               15  PQVECTL5-PANEL-NAME        PIC X(8) VALUE 'PQVECTL5'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL5-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL5-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL5-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL5-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL5-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL5-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL5-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL5-FIELD-PROPERTIES             VALUE 2.
               88  PQVECTL5-VALUES                       VALUE 4.
               88  PQVECTL5-TIPS                         VALUE 3.
               88  PQVECTL5-OK                           VALUE 5.
               88  PQVECTL5-CANCEL                       VALUE 6.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL5-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL5-ELEMENTS-H                VALUE 1007.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL5-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL5-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL5-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL5-DO-CLOSE                     VALUE 2.
               88  PQVECTL5-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL5-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL5-DO-RESTORE                   VALUE 5.
               88  PQVECTL5-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL5-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL5-ACTIVATED-PANELSET.
               15  PQVECTL5-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL5-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL5-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL5-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 13.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL5-ACTIVE-FIELD-DATA.
               15  PQVECTL5-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL5-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL5-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL5-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL5-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL5-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL5-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL5-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL5-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL5-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL5-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL5-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL5-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL5-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL5-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL5-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL5-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL5-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL5-WIDTH            PIC S9(9) COMP-5 VALUE 249.
               15  PQVECTL5-HEIGHT           PIC S9(9) COMP-5 VALUE 246.

           05  PQVECTL5-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL5-ATTRIBUTE-TABLE PIC X(65) VALUE LOW-VALUES.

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
      *                         :      PQVECTL5-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL5-ATTRIBUTE-TABLE.
               15  CTL5-FIELD-NAME-A.
                 20  CTL5-FIELD-NAME-P                PIC X.
                 20  CTL5-FIELD-NAME-C                PIC S9(4) COMP-5.
                 20  CTL5-FIELD-NAME-O                PIC X.
                 20  CTL5-FIELD-NAME-M                PIC X.
               15  CTL5-BORDER-A.
                 20  CTL5-BORDER-P                    PIC X.
                 20  CTL5-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL5-BORDER-O                    PIC X.
                 20  CTL5-BORDER-M                    PIC X.
               15  CTL5-SUNKEN-A.
                 20  CTL5-SUNKEN-P                    PIC X.
                 20  CTL5-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL5-SUNKEN-O                    PIC X.
                 20  CTL5-SUNKEN-M                    PIC X.
               15  CTL5-SORT-A.
                 20  CTL5-SORT-P                      PIC X.
                 20  CTL5-SORT-C                      PIC S9(4) COMP-5.
                 20  CTL5-SORT-O                      PIC X.
                 20  CTL5-SORT-M                      PIC X.
               15  CTL5-MULTIPLE-A.
                 20  CTL5-MULTIPLE-P                  PIC X.
                 20  CTL5-MULTIPLE-C                  PIC S9(4) COMP-5.
                 20  CTL5-MULTIPLE-O                  PIC X.
                 20  CTL5-MULTIPLE-M                  PIC X.
               15  CTL5-COLUMNS-A.
                 20  CTL5-COLUMNS-P                   PIC X.
                 20  CTL5-COLUMNS-C                   PIC S9(4) COMP-5.
                 20  CTL5-COLUMNS-O                   PIC X.
                 20  CTL5-COLUMNS-M                   PIC X.
               15  CTL5-ELEMENTS-A.
                 20  CTL5-ELEMENTS-P                  PIC X.
                 20  CTL5-ELEMENTS-C                  PIC S9(4) COMP-5.
                 20  CTL5-ELEMENTS-O                  PIC X.
                 20  CTL5-ELEMENTS-M                  PIC X.
               15  CTL5-TAB-STOP-A.
                 20  CTL5-TAB-STOP-P                  PIC X.
                 20  CTL5-TAB-STOP-C                  PIC S9(4) COMP-5.
                 20  CTL5-TAB-STOP-O                  PIC X.
                 20  CTL5-TAB-STOP-M                  PIC X.
               15  CTL5-LEAVING-A.
                 20  CTL5-LEAVING-P                   PIC X.
                 20  CTL5-LEAVING-C                   PIC S9(4) COMP-5.
                 20  CTL5-LEAVING-O                   PIC X.
                 20  CTL5-LEAVING-M                   PIC X.
               15  CTL5-LEAVING-CHANGED-A.
                 20  CTL5-LEAVING-CHANGED-P           PIC X.
                 20  CTL5-LEAVING-CHANGED-C           PIC S9(4) COMP-5.
                 20  CTL5-LEAVING-CHANGED-O           PIC X.
                 20  CTL5-LEAVING-CHANGED-M           PIC X.
               15  CTL5-EACH-CHANGE-A.
                 20  CTL5-EACH-CHANGE-P               PIC X.
                 20  CTL5-EACH-CHANGE-C               PIC S9(4) COMP-5.
                 20  CTL5-EACH-CHANGE-O               PIC X.
                 20  CTL5-EACH-CHANGE-M               PIC X.
               15  CTL5-ENTERING-A.
                 20  CTL5-ENTERING-P                  PIC X.
                 20  CTL5-ENTERING-C                  PIC S9(4) COMP-5.
                 20  CTL5-ENTERING-O                  PIC X.
                 20  CTL5-ENTERING-M                  PIC X.
               15  CTL5-PICTURE-A.
                 20  CTL5-PICTURE-P                   PIC X.
                 20  CTL5-PICTURE-C                   PIC S9(4) COMP-5.
                 20  CTL5-PICTURE-O                   PIC X.
                 20  CTL5-PICTURE-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL5-ATTRIBUTE-TABLE.
               15  PQVECTL5-ATTRIBUTE-BLOCK
                                       OCCURS 13 INDEXED PQVECTL5-IDX.
                 20  PQVECTL5-FIELD-PAINT             PIC X.
                 20  PQVECTL5-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL5-FIELD-OPTION            PIC X.
                 20  PQVECTL5-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL5-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL5-DIS-VALUES                PIC X.
                 88  PQVECTL5-VALUES-DISABLED         VALUE 'Y'.
                 88  PQVECTL5-VALUES-ENABLED          VALUE ' '.
                 88  PQVECTL5-VALUES-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVECTL5-DIS-TIPS                  PIC X.
                 88  PQVECTL5-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL5-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL5-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVECTL5-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(18) VALUE
              'Listbox Properties'.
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
               15  C--CTL-0004                       PIC X(3) VALUE
              'PIC'.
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
               15  C--CTL5-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL5-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL5-SORT                      PIC X(28) VALUE
              'Sort the list when displayed'.
               15  C--CTL5-MULTIPLE                  PIC X(19) VALUE
              'Multiple Selections'.
               15  C--CTL5-COLUMNS                   PIC X(46) VALUE
              'Multiple columns (columns scroll horizontally)'.
               15  C--CTL-0017                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL5-TAB-STOP                  PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL-0019                       PIC X(22) VALUE
              'Return to program when'.
               15  C--CTL5-LEAVING                   PIC X(16) VALUE
              'Leaving (always)'.
               15  C--CTL5-LEAVING-CHANGED           PIC X(30) VALUE
              'Leaving (if selection changed)'.
               15  C--CTL5-EACH-CHANGE               PIC X(27) VALUE
              'Each time selection changes'.
               15  C--CTL5-ENTERING                  PIC X(14) VALUE
              'Entering field'.
               15  C--CTL-0024                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0025                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0026                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL5-FIELD-NAME                PIC X(42) VALUE
              'Keep name short - less than 25 characters.'.
               15  H--CTL5-MULTIPLE                  PIC X(53) VALUE
              'Indicates whether user may select more than one entry'.
               15  H--CTL5-COLUMNS                   PIC X(50) VALUE
              'Useful for dense presentaions of many small items.'.
               15  T--TIPS                           PIC X(59) VALUE
              'Edit the Status Bar Prompt / Bubble help for this List' &
              'box. '.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL5-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL5-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL5-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL5-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL5-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL5-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL5-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF2D08000015040000020094030000010000003E000000858E03' &
            X'0000F30381AE0381AE0381EF23C232010000380100003E0100005C' &
            X'010000F801000046020000460200004602000064020000640200'.
           05  FILLER                                PIC X(80) VALUE
            X'002A0800002A080000C60700002A0800002B0800002B0800002B08' &
            X'2E810103813B03810103871A000D00010005078132038132088408' &
            X'C800F90381F61781052F872B0800000100010383120013038313'.
           05  FILLER                                PIC X(80) VALUE
            X'002603831000360383020038038302003A03830600400383160056' &
            X'038110078166038103078169038313007C03830F008B03811A0781' &
            X'A503831000B503830C00C103830C00CD03831100DE03831C00FA'.
           05  FILLER                                PIC X(80) VALUE
            X'03C913000D0100002E003B01000010004B0100000E005901000016' &
            X'006F01000010007F0100001E009D0100001B00B80100000E00C601' &
            X'00000200C80100000200CA0100000600D00100002A138BFA0100'.
           05  FILLER                                PIC X(80) VALUE
            X'0035002F020000323785610200003B0D810A1181040381040381F1' &
            X'03812E0384070001500F810711810A03811203813C038108058201' &
            X'500F810107810103831E00010381480381100381A603810C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'800081500D8341000711810A038122038114038108058201500F81' &
            X'0107812D038312000D03814803812003815003810C038480088050' &
            X'0D834100080F830100A003811F03814E03810E058201500F810A'.
           05  FILLER                                PIC X(80) VALUE
            X'1181040381360381F103811E0384070001500F810711810A038144' &
            X'038164038108058201500F81010781240383040007038170038142' &
            X'03811E03810C0384820081500B8580000001080F830200A00381'.
           05  FILLER                                PIC X(80) VALUE
            X'4103814E03810E058201500F810A11810403815803817403816403' &
            X'84070001500F810207811F038301000203810A03816403816A0381' &
            X'0A0384030001500D83410002078120038301000303810A038172'.
           05  FILLER                                PIC X(80) VALUE
            X'03816A03810A0384030001500D8341000207812103830100040381' &
            X'0A03818003816A0381140384032001500D83410002078122038301' &
            X'000503810A03819603816A03810A0384030001500D8341000207'.
           05  FILLER                                PIC X(80) VALUE
            X'8123038301000603810A0381A403816A0381140384032001500D83' &
            X'41000A11817C0381580381790381640384070001500F8102078128' &
            X'038301000803818203816403816E03810A0384030001500D8341'.
           05  FILLER                                PIC X(80) VALUE
            X'000A1181800381720381710381460384070001500F810207812903' &
            X'8301000903818403817E03816A03810A0384030001500D83410002' &
            X'07812A038301000A03818403818C03816A03810A038403000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0D8341000207812B038301000B03818403819A03816A03810A0384' &
            X'030001500D8341000207812C038301000C0381840381A803816A03' &
            X'810A0384030001500D834100080F830300040381E003811E0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0E058201500F81080F830400850381E003813603810E0384010001' &
            X'500F81080F830500BF0381E003813603810E058201500F83383102' &
            X'11833831040D81F003833831030D81F203833831051183383106'.
           05  FILLER                                PIC X(5) VALUE
            X'1183200000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL5-3.
           05  FILLER                         PIC X.


       01  PQVECTL5-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CTL5-FIELD-NAME                PIC X(30) VALUE SPACE.

           05  CTL5-BORDER                    PIC 9 VALUE 0.
               88 CTL5-BORDER-ON  VALUE 1.
               88 CTL5-BORDER-OFF VALUE 0.

           05  CTL5-SUNKEN                    PIC 9 VALUE 0.
               88 CTL5-SUNKEN-ON  VALUE 1.
               88 CTL5-SUNKEN-OFF VALUE 0.

           05  CTL5-SORT                      PIC 9 VALUE 0.
               88 CTL5-SORT-ON  VALUE 1.
               88 CTL5-SORT-OFF VALUE 0.

           05  CTL5-MULTIPLE                  PIC 9 VALUE 0.
               88 CTL5-MULTIPLE-ON  VALUE 1.
               88 CTL5-MULTIPLE-OFF VALUE 0.

           05  CTL5-COLUMNS                   PIC 9 VALUE 0.
               88 CTL5-COLUMNS-ON  VALUE 1.
               88 CTL5-COLUMNS-OFF VALUE 0.
           05  CTL5-ELEMENTS                  PIC 9(4) VALUE ZERO.

           05  CTL5-TAB-STOP                  PIC 9 VALUE 0.
               88 CTL5-TAB-STOP-ON  VALUE 1.
               88 CTL5-TAB-STOP-OFF VALUE 0.

           05  CTL5-LEAVING                   PIC 9 VALUE 0.
               88 CTL5-LEAVING-ON  VALUE 1.
               88 CTL5-LEAVING-OFF VALUE 0.

           05  CTL5-LEAVING-CHANGED           PIC 9 VALUE 0.
               88 CTL5-LEAVING-CHANGED-ON  VALUE 1.
               88 CTL5-LEAVING-CHANGED-OFF VALUE 0.

           05  CTL5-EACH-CHANGE               PIC 9 VALUE 0.
               88 CTL5-EACH-CHANGE-ON  VALUE 1.
               88 CTL5-EACH-CHANGE-OFF VALUE 0.

           05  CTL5-ENTERING                  PIC 9 VALUE 0.
               88 CTL5-ENTERING-ON  VALUE 1.
               88 CTL5-ENTERING-OFF VALUE 0.
           05  CTL5-PICTURE                   PIC X(18) VALUE SPACE.
      *
