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
      *:-            Panel Name: PQVECTL9    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1747           *
      *:-            RuntimeRev: 9           Fields...: 11             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL9-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL9-1-HEADER.
             10  PQVECTL9-CURRENT-PANELSET.
               15  PQVECTL9-PANEL-NAME        PIC X(8) VALUE 'PQVECTL9'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL9-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL9-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL9-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL9-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL9-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL9-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL9-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL9-TIPS                         VALUE 7.
               88  PQVECTL9-OK                           VALUE 21.
               88  PQVECTL9-CANCEL                       VALUE 22.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL9-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL9-FILE-TIP-H                VALUE 1003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL9-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL9-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL9-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL9-DO-CLOSE                     VALUE 2.
               88  PQVECTL9-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL9-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL9-DO-RESTORE                   VALUE 5.
               88  PQVECTL9-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL9-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL9-ACTIVATED-PANELSET.
               15  PQVECTL9-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL9-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL9-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL9-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 11.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL9-ACTIVE-FIELD-DATA.
               15  PQVECTL9-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL9-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL9-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL9-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL9-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL9-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL9-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL9-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL9-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL9-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL9-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL9-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL9-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL9-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL9-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL9-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL9-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL9-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL9-WIDTH            PIC S9(9) COMP-5 VALUE 222.
               15  PQVECTL9-HEIGHT           PIC S9(9) COMP-5 VALUE 182.

           05  PQVECTL9-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL9-ATTRIBUTE-TABLE PIC X(55) VALUE LOW-VALUES.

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
      *                         :      PQVECTL9-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL9-ATTRIBUTE-TABLE.
               15  CTL9-NAME-A.
                 20  CTL9-NAME-P                      PIC X.
                 20  CTL9-NAME-C                      PIC S9(4) COMP-5.
                 20  CTL9-NAME-O                      PIC X.
                 20  CTL9-NAME-M                      PIC X.
               15  CTL9-LENGTH-A.
                 20  CTL9-LENGTH-P                    PIC X.
                 20  CTL9-LENGTH-C                    PIC S9(4) COMP-5.
                 20  CTL9-LENGTH-O                    PIC X.
                 20  CTL9-LENGTH-M                    PIC X.
               15  CTL9-FILE-TIP-A.
                 20  CTL9-FILE-TIP-P                  PIC X.
                 20  CTL9-FILE-TIP-C                  PIC S9(4) COMP-5.
                 20  CTL9-FILE-TIP-O                  PIC X.
                 20  CTL9-FILE-TIP-M                  PIC X.
               15  CTL9-BORDER-A.
                 20  CTL9-BORDER-P                    PIC X.
                 20  CTL9-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL9-BORDER-O                    PIC X.
                 20  CTL9-BORDER-M                    PIC X.
               15  CTL9-SUNKEN-A.
                 20  CTL9-SUNKEN-P                    PIC X.
                 20  CTL9-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL9-SUNKEN-O                    PIC X.
                 20  CTL9-SUNKEN-M                    PIC X.
               15  CTL9-STATIC-EDGE-A.
                 20  CTL9-STATIC-EDGE-P               PIC X.
                 20  CTL9-STATIC-EDGE-C               PIC S9(4) COMP-5.
                 20  CTL9-STATIC-EDGE-O               PIC X.
                 20  CTL9-STATIC-EDGE-M               PIC X.
               15  CTL9-TRANSPARENT-A.
                 20  CTL9-TRANSPARENT-P               PIC X.
                 20  CTL9-TRANSPARENT-C               PIC S9(4) COMP-5.
                 20  CTL9-TRANSPARENT-O               PIC X.
                 20  CTL9-TRANSPARENT-M               PIC X.
               15  CTL9-CENTER-A.
                 20  CTL9-CENTER-P                    PIC X.
                 20  CTL9-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL9-CENTER-O                    PIC X.
                 20  CTL9-CENTER-M                    PIC X.
               15  CTL9-CLIP-A.
                 20  CTL9-CLIP-P                      PIC X.
                 20  CTL9-CLIP-C                      PIC S9(4) COMP-5.
                 20  CTL9-CLIP-O                      PIC X.
                 20  CTL9-CLIP-M                      PIC X.
               15  CTL9-RESIZE-A.
                 20  CTL9-RESIZE-P                    PIC X.
                 20  CTL9-RESIZE-C                    PIC S9(4) COMP-5.
                 20  CTL9-RESIZE-O                    PIC X.
                 20  CTL9-RESIZE-M                    PIC X.
               15  CTL9-NOTIFY-A.
                 20  CTL9-NOTIFY-P                    PIC X.
                 20  CTL9-NOTIFY-C                    PIC S9(4) COMP-5.
                 20  CTL9-NOTIFY-O                    PIC X.
                 20  CTL9-NOTIFY-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL9-ATTRIBUTE-TABLE.
               15  PQVECTL9-ATTRIBUTE-BLOCK
                                       OCCURS 11 INDEXED PQVECTL9-IDX.
                 20  PQVECTL9-FIELD-PAINT             PIC X.
                 20  PQVECTL9-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL9-FIELD-OPTION            PIC X.
                 20  PQVECTL9-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL9-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL9-DIS-TIPS                  PIC X.
                 88  PQVECTL9-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL9-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL9-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVECTL9-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(24) VALUE
              'Image Control Properties'.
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
               15  C--CTL-0004                       PIC X(20) VALUE
              'Field length (bytes)'.
               15  C--CTL-0006                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL9-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL9-SUNKEN                    PIC X(6) VALUE
              'Sunken'.
               15  C--CTL9-STATIC-EDGE               PIC X(24) VALUE
              'Static border appearance'.
               15  C--CTL9-TRANSPARENT               PIC X(26) VALUE
              'Covers underlying controls'.
               15  C--CTL9-CENTER                    PIC X(12) VALUE
              'Center image'.
               15  C--CTL9-CLIP                      PIC X(23) VALUE
              'Clip image if too large'.
               15  C--CTL9-RESIZE                    PIC X(19) VALUE
              'Resize image to fit'.
               15  C--CTL-0014                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL9-NOTIFY                    PIC X(25) VALUE
              'Return event when clicked'.
               15  C--CTL9-FILE-TIP                  PIC X(27) VALUE
              'Display filename as ToolTip'.
               15  C--CTL-0017                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0018                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0019                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL9-NAME                      PIC X(81) VALUE
              'This is the field where GUI-Quorvel will look for the ' &
              'image file name at runtime.'.
               15  H--CTL9-TRANSPARENT               PIC X(53) VALUE
              'Underlying controls will be hidden until tabbed into.'.
               15  H--CTL9-RESIZE                    PIC X(26) VALUE
              'Allows underlying Controls'.
               15  H--CTL9-NOTIFY                    PIC X(65) VALUE
              'No mouse support for controls on top of buttons with t' &
              'his option.'.
               15  T--TIPS                           PIC X(58) VALUE
              'Edit the Status Bar Prompt / Tool Tip help for this fi' &
              'eld.'.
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
             10  PQVECTL9-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL9-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL9-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL9-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL9-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL9-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL9-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF4406000043030000020064030000010000002B000000855E03' &
            X'0000E70381AE0381AE0381E523C232010000380100003E01000050' &
            X'010000C201000004020000040200000402000016020000160200'.
           05  FILLER                                PIC X(80) VALUE
            X'004106000041060000050600004106000042060000420600004206' &
            X'2E8101038151038101038713000B00010003078125038125088408' &
            X'C800DE0381B61781032F87420600000100010383180019038302'.
           05  FILLER                                PIC X(80) VALUE
            X'001B038302001D0383060023038316003903811007814903811407' &
            X'815D03830A006703830C00730383060079038318009103831A00AB' &
            X'03830C00B703831700CE03831300E103831000F1039F19000A01'.
           05  FILLER                                PIC X(80) VALUE
            X'00001B002501000002002701000002002901000006002F01000051' &
            X'1F8580010000350D9FB50100001A00CF0100004100100200003A00' &
            X'4A02000014005E0200001A000A1181060381040381D203812C03'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F810711810C038110038140038108058201500F8101' &
            X'07810103831E000103814E03810E03818403810C0384880081500D' &
            X'8341000711810C038120038148038108058201500F810107811F'.
           05  FILLER                                PIC X(80) VALUE
            X'038304000203815603811E03811A03810C0384820081500E82010A' &
            X'1181060381340381D20381460384070001500F8102078124038301' &
            X'000403810C03813E03816003810A0384030001500D8341000207'.
           05  FILLER                                PIC X(80) VALUE
            X'8125038301000503810C03814903816003810A0384030001500D83' &
            X'410002078126038301000603810C03815403816003810A03840300' &
            X'01500D83410002078127038301000703810C03815F0381600381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384030001500D83410002078128038301000803810C03816A03' &
            X'816003810A0384030001500D834100040781290383010009038170' &
            X'03813E03816403810A0384090003500D8341000407812A038301'.
           05  FILLER                                PIC X(80) VALUE
            X'000A03817003814903816403810A0384090001500D8341000A1181' &
            X'0603817E0381D20381200384070001500F810207812B038301000B' &
            X'03810C03818803816E03810A0384030001500D83410002078123'.
           05  FILLER                                PIC X(80) VALUE
            X'038301000303810C03819303816E03810A0384030001500B858000' &
            X'4100080F8301008203818E03811803810E058201500F81080F8302' &
            X'00640381A203813603810E0384010001500F81080F830300A003'.
           05  FILLER                                PIC X(35) VALUE
            X'81A203813603810E058201500F833831070D81E603833831151183' &
            X'3831161183200000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL9-3.
           05  FILLER                         PIC X.


       01  PQVECTL9-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CTL9-NAME                      PIC X(30) VALUE SPACE.
           05  CTL9-LENGTH                    PIC 9(4) VALUE ZERO.

           05  CTL9-FILE-TIP                  PIC 9 VALUE 0.
               88 CTL9-FILE-TIP-ON  VALUE 1.
               88 CTL9-FILE-TIP-OFF VALUE 0.

           05  CTL9-BORDER                    PIC 9 VALUE 0.
               88 CTL9-BORDER-ON  VALUE 1.
               88 CTL9-BORDER-OFF VALUE 0.

           05  CTL9-SUNKEN                    PIC 9 VALUE 0.
               88 CTL9-SUNKEN-ON  VALUE 1.
               88 CTL9-SUNKEN-OFF VALUE 0.

           05  CTL9-STATIC-EDGE               PIC 9 VALUE 0.
               88 CTL9-STATIC-EDGE-ON  VALUE 1.
               88 CTL9-STATIC-EDGE-OFF VALUE 0.

           05  CTL9-TRANSPARENT               PIC 9 VALUE 0.
               88 CTL9-TRANSPARENT-ON  VALUE 1.
               88 CTL9-TRANSPARENT-OFF VALUE 0.

           05  CTL9-CENTER                    PIC 9 VALUE 0.
               88 CTL9-CENTER-ON  VALUE 1.
               88 CTL9-CENTER-OFF VALUE 0.

           05  CTL9-CLIP                      PIC 9 VALUE 0.
               88 CTL9-CLIP-ON  VALUE 1.
               88 CTL9-CLIP-OFF VALUE 0.

           05  CTL9-RESIZE                    PIC 9 VALUE 0.
               88 CTL9-RESIZE-ON  VALUE 1.
               88 CTL9-RESIZE-OFF VALUE 0.

           05  CTL9-NOTIFY                    PIC 9 VALUE 0.
               88 CTL9-NOTIFY-ON  VALUE 1.
               88 CTL9-NOTIFY-OFF VALUE 0.
      *
