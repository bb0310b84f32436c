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
      *:-            Panel Name: QVEARRAY    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1965           *
      *:-            RuntimeRev: 9           Fields...: 13             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEARRAY-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEARRAY-1-HEADER.
             10  QVEARRAY-CURRENT-PANELSET.
               15  QVEARRAY-PANEL-NAME        PIC X(8) VALUE 'QVEARRAY'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEARRAY-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEARRAY-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEARRAY-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEARRAY-EVENT-INACTIVATED            VALUE 8901.
               88  QVEARRAY-EVENT-ACTIVATED              VALUE 8900.
               88  QVEARRAY-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEARRAY-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEARRAY-GENERATE                     VALUE 3.
               88  QVEARRAY-OK                           VALUE 1.
               88  QVEARRAY-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  QVEARRAY-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 ARRY-REMOVE-H                  VALUE 1001.
               88 ARRY-TIGHT-H                   VALUE 1011.
               88 ARRY-SPACED-H                  VALUE 1012.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEARRAY-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEARRAY-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEARRAY-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEARRAY-DO-CLOSE                     VALUE 2.
               88  QVEARRAY-DO-MINIMIZE                  VALUE 3.
               88  QVEARRAY-DO-MAXIMIZE                  VALUE 4.
               88  QVEARRAY-DO-RESTORE                   VALUE 5.
               88  QVEARRAY-DO-ACTIVATE                  VALUE 6.
               88  QVEARRAY-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEARRAY-ACTIVATED-PANELSET.
               15  QVEARRAY-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEARRAY-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEARRAY-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEARRAY-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 13.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEARRAY-ACTIVE-FIELD-DATA.
               15  QVEARRAY-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEARRAY-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEARRAY-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEARRAY-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEARRAY-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEARRAY-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEARRAY-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEARRAY-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEARRAY-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEARRAY-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEARRAY-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEARRAY-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEARRAY-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEARRAY-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEARRAY-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEARRAY-SIZE-POSITION.
      *                         : In Pixels
               15  QVEARRAY-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEARRAY-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEARRAY-WIDTH            PIC S9(9) COMP-5 VALUE 245.
               15  QVEARRAY-HEIGHT           PIC S9(9) COMP-5 VALUE 272.

           05  QVEARRAY-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEARRAY-ATTRIBUTE-TABLE PIC X(65) VALUE LOW-VALUES.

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
      *                         :      QVEARRAY-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEARRAY-ATTRIBUTE-TABLE.
               15  ARRY-REMOVE-A.
                 20  ARRY-REMOVE-P                    PIC X.
                 20  ARRY-REMOVE-C                    PIC S9(4) COMP-5.
                 20  ARRY-REMOVE-O                    PIC X.
                 20  ARRY-REMOVE-M                    PIC X.
               15  ARRY-PRESERVE-A.
                 20  ARRY-PRESERVE-P                  PIC X.
                 20  ARRY-PRESERVE-C                  PIC S9(4) COMP-5.
                 20  ARRY-PRESERVE-O                  PIC X.
                 20  ARRY-PRESERVE-M                  PIC X.
               15  ARRY-CREATE-A.
                 20  ARRY-CREATE-P                    PIC X.
                 20  ARRY-CREATE-C                    PIC S9(4) COMP-5.
                 20  ARRY-CREATE-O                    PIC X.
                 20  ARRY-CREATE-M                    PIC X.
               15  ARRY-NAME-A.
                 20  ARRY-NAME-P                      PIC X.
                 20  ARRY-NAME-C                      PIC S9(4) COMP-5.
                 20  ARRY-NAME-O                      PIC X.
                 20  ARRY-NAME-M                      PIC X.
               15  ARRY-SUBITEMS-A.
                 20  ARRY-SUBITEMS-P                  PIC X.
                 20  ARRY-SUBITEMS-C                  PIC S9(4) COMP-5.
                 20  ARRY-SUBITEMS-O                  PIC X.
                 20  ARRY-SUBITEMS-M                  PIC X.
               15  ARRY-NONFIELDS-A.
                 20  ARRY-NONFIELDS-P                 PIC X.
                 20  ARRY-NONFIELDS-C                 PIC S9(4) COMP-5.
                 20  ARRY-NONFIELDS-O                 PIC X.
                 20  ARRY-NONFIELDS-M                 PIC X.
               15  ARRY-OUTER-A.
                 20  ARRY-OUTER-P                     PIC X.
                 20  ARRY-OUTER-C                     PIC S9(4) COMP-5.
                 20  ARRY-OUTER-O                     PIC X.
                 20  ARRY-OUTER-M                     PIC X.
               15  ARRY-ROWS-A.
                 20  ARRY-ROWS-P                      PIC X.
                 20  ARRY-ROWS-C                      PIC S9(4) COMP-5.
                 20  ARRY-ROWS-O                      PIC X.
                 20  ARRY-ROWS-M                      PIC X.
               15  ARRY-COLUMNS-A.
                 20  ARRY-COLUMNS-P                   PIC X.
                 20  ARRY-COLUMNS-C                   PIC S9(4) COMP-5.
                 20  ARRY-COLUMNS-O                   PIC X.
                 20  ARRY-COLUMNS-M                   PIC X.
               15  ARRY-INNER-A.
                 20  ARRY-INNER-P                     PIC X.
                 20  ARRY-INNER-C                     PIC S9(4) COMP-5.
                 20  ARRY-INNER-O                     PIC X.
                 20  ARRY-INNER-M                     PIC X.
               15  ARRY-TIGHT-A.
                 20  ARRY-TIGHT-P                     PIC X.
                 20  ARRY-TIGHT-C                     PIC S9(4) COMP-5.
                 20  ARRY-TIGHT-O                     PIC X.
                 20  ARRY-TIGHT-M                     PIC X.
               15  ARRY-SPACED-A.
                 20  ARRY-SPACED-P                    PIC X.
                 20  ARRY-SPACED-C                    PIC S9(4) COMP-5.
                 20  ARRY-SPACED-O                    PIC X.
                 20  ARRY-SPACED-M                    PIC X.
               15  ARRY-UNITS-A.
                 20  ARRY-UNITS-P                     PIC X.
                 20  ARRY-UNITS-C                     PIC S9(4) COMP-5.
                 20  ARRY-UNITS-O                     PIC X.
                 20  ARRY-UNITS-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEARRAY-ATTRIBUTE-TABLE.
               15  QVEARRAY-ATTRIBUTE-BLOCK
                                       OCCURS 13 INDEXED QVEARRAY-IDX.
                 20  QVEARRAY-FIELD-PAINT             PIC X.
                 20  QVEARRAY-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEARRAY-FIELD-OPTION            PIC X.
                 20  QVEARRAY-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  QVEARRAY-MENU-SWITCHES VALUE SPACE.
               15  QVEARRAY-DIS-GENERATE              PIC X.
                 88  QVEARRAY-GENERATE-DISABLED       VALUE 'Y'.
                 88  QVEARRAY-GENERATE-ENABLED        VALUE ' '.
                 88  QVEARRAY-GENERATE-FOCUSED        VALUE 'F'.
               15  FILLER                             PIC X.
               15  QVEARRAY-DIS-OK                    PIC X.
                 88  QVEARRAY-OK-DISABLED             VALUE 'Y'.
                 88  QVEARRAY-OK-ENABLED              VALUE ' '.
                 88  QVEARRAY-OK-FOCUSED              VALUE 'F'.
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
             10  QVEARRAY-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Array Properties'.
               15  M--GENERATE                       PIC X(8) VALUE
              'Generate'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(69) VALUE
              'Selected field(s) appear to your program as part of an' &
              ' array (table).'.
               15  C--CTL-0002                       PIC X(10) VALUE
              'Array Name'.
               15  C--CTL-0004                       PIC X(7) VALUE
              'What do'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(15) VALUE
              'You want to do?'.
               15  C--ARRY-PRESERVE                  PIC X(23) VALUE
              'Preserve current Layout'.
               15  C--ARRY-REMOVE                    PIC X(42) VALUE
              'Remove replicates for array restructuring.'.
               15  C--ARRY-CREATE                    PIC X(37) VALUE
              'Create array based on settings below.'.
               15  C--CTL-0008                       PIC X(26) VALUE
              'Number of Elementary Items'.
               15  C--CTL-0010                       PIC X(39) VALUE
              'Non field elements replicated on screen'.
               15  C--CTL-0012                       PIC X(23) VALUE
              'Array Creation Controls'.
               15  C--CTL-0013                       PIC X(9) VALUE
              'Array has'.
               15  C--CTL-0015                       PIC X(34) VALUE
              'Occurences in outermost dimension.'.
               15  C--ARRY-ROWS                      PIC X(14) VALUE
              'These are Rows'.
               15  C--ARRY-COLUMNS                   PIC X(17) VALUE
              'These are Columns'.
               15  C--CTL-0018                       PIC X(9) VALUE
              'Array has'.
               15  C--CTL-0020                       PIC X(69) VALUE
              'Occurences in innermost dimension,  Use 1 for single d' &
              'imension array.'.
               15  C--CTL-0021                       PIC X(17) VALUE
              'Create Replicates'.
               15  C--ARRY-TIGHT                     PIC X(14) VALUE
              'Tightly Packed'.
               15  C--ARRY-SPACED                    PIC X(18) VALUE
              'With Extra Spacing'.
               15  C--CTL-0025                       PIC X(5) VALUE
              'Units'.
               15  C--CTL-0026                       PIC X(8) VALUE
              'Generate'.
               15  C--CTL-0027                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0028                       PIC X(6) VALUE
              'Cancel'.
               15  H--ARRY-OUTER                     PIC X(25) VALUE
              'Number must be 2 thru 99.'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Warning...'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEARRAY-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEARRAY-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEARRAY-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEARRAY-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEARRAY-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEARRAY-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEARRAY-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF8C0800003104000002003F030000100000002D000000853903' &
            X'0000F30381AE0381AE0381EF23C23201000032010000380100004A' &
            X'010000F201000040020000400200004602000058020000580200'.
           05  FILLER                                PIC X(80) VALUE
            X'006008000060080000240800008A0800008A0800008A0800008A08' &
            X'2E810103814503810103831C000D03810303810103813103813108' &
            X'8408C800F5038210011681032F81010383100011038308001903'.
           05  FILLER                                PIC X(80) VALUE
            X'8302001B0383060021038345006603810A07817003831800880383' &
            X'17009F03832A00C903832500EE03811A07850801000027078B2F01' &
            X'00001700460100000907974F0100002200710100000E007F0100'.
           05  FILLER                                PIC X(80) VALUE
            X'00110090010000090797990100004500DE0100001100EF0100000E' &
            X'00FD0100001207970F02000005001402000008001C02000002001E' &
            X'020000062585240200001925853D0200000A1381071181080381'.
           05  FILLER                                PIC X(80) VALUE
            X'060381E5038110058201500F810711810803811C03813803810805' &
            X'8201500F8101078104038314000403814603811A03816403810C03' &
            X'84880081500D8341000711810803812C03813A03811005820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F8104078102038301000203814603812C0381AA03810A03840900' &
            X'03500D8341000407810103830100010381460381380381AA03810A' &
            X'0384090001500B85800041000407810303830100030381460381'.
           05  FILLER                                PIC X(80) VALUE
            X'440381AA03810A0384090001500D83410007118108038156038196' &
            X'038108058201500F810107811803830200050381A2038154038114' &
            X'03810C0384800880500D83410007118108038166038196038108'.
           05  FILLER                                PIC X(80) VALUE
            X'058201500F810107811A03830400060381A203816403811C03810C' &
            X'0384800880500D8341000A1181040381760381ED03817C03840700' &
            X'01500F810711810A038184038124038108058201500F81140781'.
           05  FILLER                                PIC X(80) VALUE
            X'1E038305000703813003818203811603810C0384800081500D8341' &
            X'000711814A0381840381A0038108058201500F8104078123038301' &
            X'000803813003819203815003810A0384090003500D8341000407'.
           05  FILLER                                PIC X(80) VALUE
            X'8124038301000903818403819203815A03810A0384090001500D83' &
            X'41000711810A0381A4038124038108058201500F81140381150381' &
            X'25038305000A0381300381A203811603810C0384800081500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'41000711814A0381A20381A4038110058201500F810711810A0381' &
            X'BA038146038108058201500F810407812A038301000B0381300381' &
            X'C603815003810A0384090003500B85800041000407812B038301'.
           05  FILLER                                PIC X(80) VALUE
            X'000C0381300381D203815A03810A0384090001500B858000410001' &
            X'07812C038302000D0381900381D103811403810C0384800081500D' &
            X'834100071181A80381D303811E038108058201500F81080F8301'.
           05  FILLER                                PIC X(80) VALUE
            X'00080381FA03814603810E058201500F81080F8302006E0381FA03' &
            X'813C03810E0384010001500F81080F830300B10381FA03813C0381' &
            X'0E058201500F833831030D81F003833831010D81F20383383102'.
           05  FILLER                                PIC X(33) VALUE
            X'15810805830200030386010005003A080381080583020003038701' &
            X'0005003A0000'.


       01  QVEARRAY-3.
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
      *                         : For the Validated Edit Control named
      *                         : ARRY-OUTER
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : Validation of user data entry.
      *                         :---------------------------------------
           05 ARRY-OUTER-VALIDATE.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ARRY-OUTER-MAX PIC 9(4) COMP-5 VALUE 1.
             10  FILLER        PIC X(1) VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ARRY-OUTER-TBL.
               15  DAT--4-5 PIC X(5) VALUE
                                                                '02:99'.
             10  FILLER REDEFINES ARRY-OUTER-TBL.
               15  ARRY-OUTER-ITM OCCURS 1 INDEXED ARRY-OUTER-IDX
                                          PIC X(5).

      *
      *                         :---------------------------------------
      *                         : For the Validated Edit Control named
      *                         : ARRY-INNER
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : Validation of user data entry.
      *                         :---------------------------------------
           05 ARRY-INNER-VALIDATE.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ARRY-INNER-MAX PIC 9(4) COMP-5 VALUE 1.
             10  FILLER        PIC X(1) VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ARRY-INNER-TBL.
               15  DAT--12-5 PIC X(5) VALUE
                                                                '02:99'.
             10  FILLER REDEFINES ARRY-INNER-TBL.
               15  ARRY-INNER-ITM OCCURS 1 INDEXED ARRY-INNER-IDX
                                          PIC X(5).


       01  QVEARRAY-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  ARRY-REMOVE                    PIC 9 VALUE 0.
               88 ARRY-REMOVE-ON  VALUE 1.
               88 ARRY-REMOVE-OFF VALUE 0.

           05  ARRY-PRESERVE                  PIC 9 VALUE 0.
               88 ARRY-PRESERVE-ON  VALUE 1.
               88 ARRY-PRESERVE-OFF VALUE 0.

           05  ARRY-CREATE                    PIC 9 VALUE 0.
               88 ARRY-CREATE-ON  VALUE 1.
               88 ARRY-CREATE-OFF VALUE 0.
           05  ARRY-NAME                      PIC X(20) VALUE SPACE.
           05  ARRY-SUBITEMS                  PIC 9(2) VALUE ZERO.
           05  ARRY-NONFIELDS                 PIC 9(4) VALUE ZERO.
           05  ARRY-OUTER                     PIC X(5) VALUE SPACE.

           05  ARRY-ROWS                      PIC 9 VALUE 0.
               88 ARRY-ROWS-ON  VALUE 1.
               88 ARRY-ROWS-OFF VALUE 0.

           05  ARRY-COLUMNS                   PIC 9 VALUE 0.
               88 ARRY-COLUMNS-ON  VALUE 1.
               88 ARRY-COLUMNS-OFF VALUE 0.
           05  ARRY-INNER                     PIC X(5) VALUE SPACE.

           05  ARRY-TIGHT                     PIC 9 VALUE 0.
               88 ARRY-TIGHT-ON  VALUE 1.
               88 ARRY-TIGHT-OFF VALUE 0.

           05  ARRY-SPACED                    PIC 9 VALUE 0.
               88 ARRY-SPACED-ON  VALUE 1.
               88 ARRY-SPACED-OFF VALUE 0.
           05  ARRY-UNITS                     PIC X(2) VALUE ZERO.
      *
