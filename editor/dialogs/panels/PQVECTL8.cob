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
      *:-            Panel Name: PQVECTL8    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3329           *
      *:-            RuntimeRev: 9           Fields...: 22             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL8-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL8-1-HEADER.
             10  PQVECTL8-CURRENT-PANELSET.
               15  PQVECTL8-PANEL-NAME        PIC X(8) VALUE 'PQVECTL8'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL8-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL8-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL8-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL8-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL8-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL8-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL8-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL8-SELECT-KEY                   VALUE 15.
               88  PQVECTL8-OK                           VALUE 21.
               88  PQVECTL8-CANCEL                       VALUE 22.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL8-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL8-AUTO-ID-H                 VALUE 1017.
               88 CTL8-EVENT-ID-H                VALUE 1016.
               88 CTL8-MULTILINE-H               VALUE 1008.
               88  PQVECTL8-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 CTL8-EQUATE-HELP-S             VALUE 6022.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL8-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL8-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL8-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL8-DO-CLOSE                     VALUE 2.
               88  PQVECTL8-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL8-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL8-DO-RESTORE                   VALUE 5.
               88  PQVECTL8-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL8-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL8-ACTIVATED-PANELSET.
               15  PQVECTL8-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL8-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL8-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL8-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 22.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL8-ACTIVE-FIELD-DATA.
               15  PQVECTL8-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL8-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL8-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL8-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL8-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL8-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL8-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL8-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL8-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL8-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL8-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL8-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL8-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL8-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL8-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL8-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL8-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL8-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL8-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVECTL8-HEIGHT           PIC S9(9) COMP-5 VALUE 314.

           05  PQVECTL8-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL8-ATTRIBUTE-TABLE PIC X(110) VALUE LOW-VALUES.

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
      *                         :      PQVECTL8-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL8-ATTRIBUTE-TABLE.
               15  CTL8-DEFAULT-A.
                 20  CTL8-DEFAULT-P                   PIC X.
                 20  CTL8-DEFAULT-C                   PIC S9(4) COMP-5.
                 20  CTL8-DEFAULT-O                   PIC X.
                 20  CTL8-DEFAULT-M                   PIC X.
               15  CTL8-SWITCHED-A.
                 20  CTL8-SWITCHED-P                  PIC X.
                 20  CTL8-SWITCHED-C                  PIC S9(4) COMP-5.
                 20  CTL8-SWITCHED-O                  PIC X.
                 20  CTL8-SWITCHED-M                  PIC X.
               15  CTL8-TOOLTIP-A.
                 20  CTL8-TOOLTIP-P                   PIC X.
                 20  CTL8-TOOLTIP-C                   PIC S9(4) COMP-5.
                 20  CTL8-TOOLTIP-O                   PIC X.
                 20  CTL8-TOOLTIP-M                   PIC X.
               15  CTL8-LABEL-A.
                 20  CTL8-LABEL-P                     PIC X.
                 20  CTL8-LABEL-C                     PIC S9(4) COMP-5.
                 20  CTL8-LABEL-O                     PIC X.
                 20  CTL8-LABEL-M                     PIC X.
               15  CTL8-FLUSH-A.
                 20  CTL8-FLUSH-P                     PIC X.
                 20  CTL8-FLUSH-C                     PIC S9(4) COMP-5.
                 20  CTL8-FLUSH-O                     PIC X.
                 20  CTL8-FLUSH-M                     PIC X.
               15  CTL8-BORDER-A.
                 20  CTL8-BORDER-P                    PIC X.
                 20  CTL8-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL8-BORDER-O                    PIC X.
                 20  CTL8-BORDER-M                    PIC X.
               15  CTL8-FLAT-A.
                 20  CTL8-FLAT-P                      PIC X.
                 20  CTL8-FLAT-C                      PIC S9(4) COMP-5.
                 20  CTL8-FLAT-O                      PIC X.
                 20  CTL8-FLAT-M                      PIC X.
               15  CTL8-MULTILINE-A.
                 20  CTL8-MULTILINE-P                 PIC X.
                 20  CTL8-MULTILINE-C                 PIC S9(4) COMP-5.
                 20  CTL8-MULTILINE-O                 PIC X.
                 20  CTL8-MULTILINE-M                 PIC X.
               15  CTL8-TOP-A.
                 20  CTL8-TOP-P                       PIC X.
                 20  CTL8-TOP-C                       PIC S9(4) COMP-5.
                 20  CTL8-TOP-O                       PIC X.
                 20  CTL8-TOP-M                       PIC X.
               15  CTL8-VCENTER-A.
                 20  CTL8-VCENTER-P                   PIC X.
                 20  CTL8-VCENTER-C                   PIC S9(4) COMP-5.
                 20  CTL8-VCENTER-O                   PIC X.
                 20  CTL8-VCENTER-M                   PIC X.
               15  CTL8-BOTTOM-A.
                 20  CTL8-BOTTOM-P                    PIC X.
                 20  CTL8-BOTTOM-C                    PIC S9(4) COMP-5.
                 20  CTL8-BOTTOM-O                    PIC X.
                 20  CTL8-BOTTOM-M                    PIC X.
               15  CTL8-LEFT-A.
                 20  CTL8-LEFT-P                      PIC X.
                 20  CTL8-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL8-LEFT-O                      PIC X.
                 20  CTL8-LEFT-M                      PIC X.
               15  CTL8-CENTER-A.
                 20  CTL8-CENTER-P                    PIC X.
                 20  CTL8-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL8-CENTER-O                    PIC X.
                 20  CTL8-CENTER-M                    PIC X.
               15  CTL8-RIGHT-A.
                 20  CTL8-RIGHT-P                     PIC X.
                 20  CTL8-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL8-RIGHT-O                     PIC X.
                 20  CTL8-RIGHT-M                     PIC X.
               15  CTL8-88-NAME-A.
                 20  CTL8-88-NAME-P                   PIC X.
                 20  CTL8-88-NAME-C                   PIC S9(4) COMP-5.
                 20  CTL8-88-NAME-O                   PIC X.
                 20  CTL8-88-NAME-M                   PIC X.
               15  CTL8-EVENT-ID-A.
                 20  CTL8-EVENT-ID-P                  PIC X.
                 20  CTL8-EVENT-ID-C                  PIC S9(4) COMP-5.
                 20  CTL8-EVENT-ID-O                  PIC X.
                 20  CTL8-EVENT-ID-M                  PIC X.
               15  CTL8-AUTO-ID-A.
                 20  CTL8-AUTO-ID-P                   PIC X.
                 20  CTL8-AUTO-ID-C                   PIC S9(4) COMP-5.
                 20  CTL8-AUTO-ID-O                   PIC X.
                 20  CTL8-AUTO-ID-M                   PIC X.
               15  CTL8-TABSTOP-A.
                 20  CTL8-TABSTOP-P                   PIC X.
                 20  CTL8-TABSTOP-C                   PIC S9(4) COMP-5.
                 20  CTL8-TABSTOP-O                   PIC X.
                 20  CTL8-TABSTOP-M                   PIC X.
               15  CTL8-KEY-NAME-A.
                 20  CTL8-KEY-NAME-P                  PIC X.
                 20  CTL8-KEY-NAME-C                  PIC S9(4) COMP-5.
                 20  CTL8-KEY-NAME-O                  PIC X.
                 20  CTL8-KEY-NAME-M                  PIC X.
               15  CTL8-NO-FOCUS-A.
                 20  CTL8-NO-FOCUS-P                  PIC X.
                 20  CTL8-NO-FOCUS-C                  PIC S9(4) COMP-5.
                 20  CTL8-NO-FOCUS-O                  PIC X.
                 20  CTL8-NO-FOCUS-M                  PIC X.
               15  CTL8-LABEL-LINES-A.
                 20  CTL8-LABEL-LINES-P               PIC X.
                 20  CTL8-LABEL-LINES-C               PIC S9(4) COMP-5.
                 20  CTL8-LABEL-LINES-O               PIC X.
                 20  CTL8-LABEL-LINES-M               PIC X.
               15  CTL8-EQUATE-HELP-A.
                 20  CTL8-EQUATE-HELP-P               PIC X.
                 20  CTL8-EQUATE-HELP-C               PIC S9(4) COMP-5.
                 20  CTL8-EQUATE-HELP-O               PIC X.
                 20  CTL8-EQUATE-HELP-M               PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL8-ATTRIBUTE-TABLE.
               15  PQVECTL8-ATTRIBUTE-BLOCK
                                       OCCURS 22 INDEXED PQVECTL8-IDX.
                 20  PQVECTL8-FIELD-PAINT             PIC X.
                 20  PQVECTL8-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL8-FIELD-OPTION            PIC X.
                 20  PQVECTL8-FIELD-MISC              PIC X.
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
             10  PQVECTL8-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(21) VALUE
              'Pushbutton Properties'.
               15  M--SELECT-KEY                     PIC X(6) VALUE
              'Select'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(16) VALUE
              'Event properties'.
               15  C--CTL8-AUTO-ID                   PIC X(43) VALUE
              'Assign event ID automatically (recommended)'.
               15  C--CTL-0003                       PIC X(8) VALUE
              'Event ID'.
               15  C--CTL-0005                       PIC X(7) VALUE
              '88-name'.
               15  C--CTL-0007                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0008                       PIC X(5) VALUE
              'Label'.
               15  C--CTL-0011                       PIC X(7) VALUE
              'ToolTip'.
               15  C--CTL-0013                       PIC X(17) VALUE
              'Keyboard shortcut'.
               15  C--CTL-0015                       PIC X(6) VALUE
              'Select'.
               15  C--CTL-0016                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL8-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL-0019                       PIC X(16) VALUE
              'Flush appearance'.
               15  C--CTL8-FLAT                      PIC X(4) VALUE
              'Flat'.
               15  C--CTL8-MULTILINE                 PIC X(14) VALUE
              'Multiline text'.
               15  C--CTL-0022                       PIC X(25) VALUE
              'Position label vertically'.
               15  C--CTL8-TOP                       PIC X(3) VALUE
              'Top'.
               15  C--CTL8-VCENTER                   PIC X(17) VALUE
              'Vertically center'.
               15  C--CTL8-BOTTOM                    PIC X(6) VALUE
              'Bottom'.
               15  C--CTL-0026                       PIC X(27) VALUE
              'Position label horizontally'.
               15  C--CTL8-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL8-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL8-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0030                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL8-TABSTOP                   PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL8-SWITCHED                  PIC X(53) VALUE
              'Program can enable/disable or set focus to pushbutton'.
               15  C--CTL8-DEFAULT                   PIC X(18) VALUE
              'Default pushbutton'.
               15  C--CTL8-NO-FOCUS                  PIC X(21) VALUE
              'Does not retain focus'.
               15  C--CTL-0036                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0037                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL8-SWITCHED                  PIC X(91) VALUE
              'Causes generation of fields in the copybook which allo' &
              'w focusing or disabeling this button.'.
               15  H--CTL8-LABEL                     PIC X(67) VALUE
              'Allow keyboard toggeling by preceeding character with ' &
              'an ampersand.'.
               15  H--CTL8-88-NAME                   PIC X(30) VALUE
              'A valid COBOL name is required'.
               15  H--CTL8-NO-FOCUS                  PIC X(53) VALUE
              'Focus reverts to prior location if button is clicked.'.
               15  H--CTL8-EQUATE-HELP               PIC X(63) VALUE
              'This will set this item to Invoke Context Help.  Simil' &
              'ar to F1.'.
               15  T--SELECT-KEY                     PIC X(38) VALUE
              'Press to select a keyboard equivelence'.
               15  T--OK                             PIC X(20) VALUE
              'Commits your changes'.
               15  T--CANCEL                         PIC X(26) VALUE
              'Cancels Control Definition'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL8-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL8-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL8-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL8-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL8-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL8-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL8-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAC0A00008F0500000200690400000100000008030000896304' &
            X'00001C010000AE0381AE27C232010000380100003E010000500100' &
            X'002E020000B2020000B2020000B2020000C4020000C4020000A9'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0000A90A00006D0A0000A90A0000AA0A0000AA0A0000AA0A2E81' &
            X'0103815B038101038725001600010003078142038142088408C800' &
            X'F303823A011681032F87AA0A0000010001038315001603830600'.
           05  FILLER                                PIC X(80) VALUE
            X'1C038302001E0383060024038310003403832B005F038108078167' &
            X'03810707816E03830C007A0381050D817F03810707818603811107' &
            X'8197038306009D03830A00A703810C0781B303831000C3038304'.
           05  FILLER                                PIC X(80) VALUE
            X'00C703830E00D503831900EE03830300F103BD1100020100000600' &
            X'080100001B00230100000C002F0100000600350100000D00420100' &
            X'001000520100000E00600100003500950100001200A701000015'.
           05  FILLER                                PIC X(80) VALUE
            X'078BBC0100000200BE010000060785C40100005B07851F02000043' &
            X'3D85620200001E198580020000350799B50200003F00F402000026' &
            X'001A03000014002E0300001A000A1181060381040381E703813A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384070001500F810207877D02000001001103810C03810E0381C8' &
            X'03810A0384030001500B85800041000711810C03811E0381280381' &
            X'08058201500F810107877902000004001003813603811C03811E'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C0384820081500B85400000010711810C03812E0381280381' &
            X'08058201500F810107876402000015000F03813603812C03816E03' &
            X'810C0384880081500D8341000A1181060381420381E703819C03'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F810711810C03814E03811E038108058201500F8101' &
            X'0787F601000064000403812C03814C0381BB03810C038480008150' &
            X'0D8341000307879102000064001503812C03814C0381BB038118'.
           05  FILLER                                PIC X(80) VALUE
            X'03844410A1500D8341000711810C03816803811E03810805820150' &
            X'0F81030781030383F3010303812C0381660381BB03811E03844410' &
            X'A1500D8341000711810C03818A038140038108058201500F8101'.
           05  FILLER                                PIC X(80) VALUE
            X'07877F02000011001303814E03818803816403810C038480088050' &
            X'0D834100080F830100B803818703812F03810E058201500F810A11' &
            X'810C0381980381640381420384070001500F810207875B020000'.
           05  FILLER                                PIC X(80) VALUE
            X'0100060381100381A203815C03810A0384030001500D8341000207' &
            X'875A0200000100050381100381AD03810A03810A0384030001500D' &
            X'8341000711811C0381AE038140038108058501500000020C8102'.
           05  FILLER                                PIC X(80) VALUE
            X'07875C0200000100070381100381B803815C03810A038403000150' &
            X'0D8341000207875D0200000100080381100381C303815C03810A03' &
            X'84030001500B85800041000A1181740381980381730381200384'.
           05  FILLER                                PIC X(80) VALUE
            X'070001500F810407875E0200000100090381780381A20381280381' &
            X'0A0384090003500D8341000407875F02000001000A0381780381AC' &
            X'03816403810A0384090001500D8341000407876002000001000B'.
           05  FILLER                                PIC X(80) VALUE
            X'0381A60381A203813C03810A0384090001500D8341000A11817403' &
            X'81BA0381730381200384070001500F810407876102000001000C03' &
            X'81780381C403813203810A0384090003500D8341000407876202'.
           05  FILLER                                PIC X(80) VALUE
            X'000001000D0381780381CE03813C03810A0384090001500D834100' &
            X'0407876302000001000E0381AC0381C403813803810A0384090001' &
            X'500D8341000A1181060381E20381E703813E0384070001500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'0207877E02000001001203810C0381EC03816403810A0384030001' &
            X'500D83410002078102038301000203810C0381F70381DC03810A03' &
            X'84030001500D83410002078101038301000103810C0385020100'.
           05  FILLER                                PIC X(80) VALUE
            X'006403810A0384030001500D834100020787900200000100140381' &
            X'0C03850D0100006403810A0384030001500D834100160787F50200' &
            X'0014001603818C0385080100005A03810C058201500D83410008'.
           05  FILLER                                PIC X(63) VALUE
            X'0F8302007A0385260100003603810E0384010001500F81080F8303' &
            X'00B70385260100003603810E058201500F8338310F118338311511' &
            X'833831161183200000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL8-3.
           05  FILLER                         PIC X.


       01  PQVECTL8-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL8-DEFAULT                   PIC 9 VALUE 0.
               88 CTL8-DEFAULT-ON  VALUE 1.
               88 CTL8-DEFAULT-OFF VALUE 0.

           05  CTL8-SWITCHED                  PIC 9 VALUE 0.
               88 CTL8-SWITCHED-ON  VALUE 1.
               88 CTL8-SWITCHED-OFF VALUE 0.
           05  CTL8-TOOLTIP                   PIC X(499) VALUE SPACE.
           05  CTL8-LABEL                     PIC X(100) VALUE SPACE.

           05  CTL8-FLUSH                     PIC 9 VALUE 0.
               88 CTL8-FLUSH-ON  VALUE 1.
               88 CTL8-FLUSH-OFF VALUE 0.

           05  CTL8-BORDER                    PIC 9 VALUE 0.
               88 CTL8-BORDER-ON  VALUE 1.
               88 CTL8-BORDER-OFF VALUE 0.

           05  CTL8-FLAT                      PIC 9 VALUE 0.
               88 CTL8-FLAT-ON  VALUE 1.
               88 CTL8-FLAT-OFF VALUE 0.

           05  CTL8-MULTILINE                 PIC 9 VALUE 0.
               88 CTL8-MULTILINE-ON  VALUE 1.
               88 CTL8-MULTILINE-OFF VALUE 0.

           05  CTL8-TOP                       PIC 9 VALUE 0.
               88 CTL8-TOP-ON  VALUE 1.
               88 CTL8-TOP-OFF VALUE 0.

           05  CTL8-VCENTER                   PIC 9 VALUE 0.
               88 CTL8-VCENTER-ON  VALUE 1.
               88 CTL8-VCENTER-OFF VALUE 0.

           05  CTL8-BOTTOM                    PIC 9 VALUE 0.
               88 CTL8-BOTTOM-ON  VALUE 1.
               88 CTL8-BOTTOM-OFF VALUE 0.

           05  CTL8-LEFT                      PIC 9 VALUE 0.
               88 CTL8-LEFT-ON  VALUE 1.
               88 CTL8-LEFT-OFF VALUE 0.

           05  CTL8-CENTER                    PIC 9 VALUE 0.
               88 CTL8-CENTER-ON  VALUE 1.
               88 CTL8-CENTER-OFF VALUE 0.

           05  CTL8-RIGHT                     PIC 9 VALUE 0.
               88 CTL8-RIGHT-ON  VALUE 1.
               88 CTL8-RIGHT-OFF VALUE 0.
           05  CTL8-88-NAME                   PIC X(21) VALUE SPACE.
           05  CTL8-EVENT-ID                  PIC 9(4) VALUE ZERO.

           05  CTL8-AUTO-ID                   PIC 9 VALUE 0.
               88 CTL8-AUTO-ID-ON  VALUE 1.
               88 CTL8-AUTO-ID-OFF VALUE 0.

           05  CTL8-TABSTOP                   PIC 9 VALUE 0.
               88 CTL8-TABSTOP-ON  VALUE 1.
               88 CTL8-TABSTOP-OFF VALUE 0.
           05  CTL8-KEY-NAME                  PIC X(17) VALUE SPACE.

           05  CTL8-NO-FOCUS                  PIC 9 VALUE 0.
               88 CTL8-NO-FOCUS-ON  VALUE 1.
               88 CTL8-NO-FOCUS-OFF VALUE 0.
           05  CTL8-LABEL-LINES               PIC X(100) VALUE SPACE.
           05  CTL8-EQUATE-HELP               PIC X(20) VALUE
                                              'Equate to Help'.
      *
