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
      *:-            Panel Name: PQVCTL23    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1096           *
      *:-            RuntimeRev: 9           Fields...: 5              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL23-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL23-1-HEADER.
             10  PQVCTL23-CURRENT-PANELSET.
               15  PQVCTL23-PANEL-NAME        PIC X(8) VALUE 'PQVCTL23'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL23-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL23-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL23-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL23-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL23-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL23-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL23-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL23-OK                           VALUE 21.
               88  PQVCTL23-CANCEL                       VALUE 22.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL23-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL23-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL23-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL23-DO-CLOSE                     VALUE 2.
               88  PQVCTL23-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL23-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL23-DO-RESTORE                   VALUE 5.
               88  PQVCTL23-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL23-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL23-ACTIVATED-PANELSET.
               15  PQVCTL23-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL23-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL23-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL23-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 5.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL23-ACTIVE-FIELD-DATA.
               15  PQVCTL23-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL23-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL23-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL23-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL23-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL23-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL23-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL23-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL23-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL23-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL23-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL23-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL23-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL23-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL23-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL23-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL23-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL23-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL23-WIDTH            PIC S9(9) COMP-5 VALUE 249.
               15  PQVCTL23-HEIGHT           PIC S9(9) COMP-5 VALUE 142.

           05  PQVCTL23-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL23-ATTRIBUTE-TABLE PIC X(25) VALUE LOW-VALUES.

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
      *                         :      PQVCTL23-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL23-ATTRIBUTE-TABLE.
               15  CTL23-BORDER-A.
                 20  CTL23-BORDER-P                   PIC X.
                 20  CTL23-BORDER-C                   PIC S9(4) COMP-5.
                 20  CTL23-BORDER-O                   PIC X.
                 20  CTL23-BORDER-M                   PIC X.
               15  CTL23-NAME-A.
                 20  CTL23-NAME-P                     PIC X.
                 20  CTL23-NAME-C                     PIC S9(4) COMP-5.
                 20  CTL23-NAME-O                     PIC X.
                 20  CTL23-NAME-M                     PIC X.
               15  CTL23-SUNKEN-A.
                 20  CTL23-SUNKEN-P                   PIC X.
                 20  CTL23-SUNKEN-C                   PIC S9(4) COMP-5.
                 20  CTL23-SUNKEN-O                   PIC X.
                 20  CTL23-SUNKEN-M                   PIC X.
               15  CTL23-SMOOTH-A.
                 20  CTL23-SMOOTH-P                   PIC X.
                 20  CTL23-SMOOTH-C                   PIC S9(4) COMP-5.
                 20  CTL23-SMOOTH-O                   PIC X.
                 20  CTL23-SMOOTH-M                   PIC X.
               15  CTL23-VERTICAL-A.
                 20  CTL23-VERTICAL-P                 PIC X.
                 20  CTL23-VERTICAL-C                 PIC S9(4) COMP-5.
                 20  CTL23-VERTICAL-O                 PIC X.
                 20  CTL23-VERTICAL-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL23-ATTRIBUTE-TABLE.
               15  PQVCTL23-ATTRIBUTE-BLOCK
                                       OCCURS 5 INDEXED PQVCTL23-IDX.
                 20  PQVCTL23-FIELD-PAINT             PIC X.
                 20  PQVCTL23-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTL23-FIELD-OPTION            PIC X.
                 20  PQVCTL23-FIELD-MISC              PIC X.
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
             10  PQVCTL23-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Progress Bar Properties'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(41) VALUE
              'Generated Picture Clause will be PIC 9(3)'.
               15  C--CTL-0005                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL23-BORDER                   PIC X(12) VALUE
              'Has a border'.
               15  C--CTL23-SUNKEN                   PIC X(6) VALUE
              'Sunken'.
               15  C--CTL23-SMOOTH                   PIC X(6) VALUE
              'Smooth'.
               15  C--CTL23-VERTICAL                 PIC X(8) VALUE
              'Vertical'.
               15  C--CTL-0010                       PIC X(116) VALUE
              'Note:  Smooth and Vertical may not work properly with ' &
              'early versions of Windows 95 unless updates have been ' &
              'applied.'.
               15  C--CTL-0011                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0012                       PIC X(6) VALUE
              'Cancel'.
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
             10  PQVCTL23-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL23-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL23-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL23-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL23-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL23-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL23-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF5C0400001602000002000F0200000100000022000000850902' &
            X'0000C70381AE0381AE27C232010000320100003801000044010000' &
            X'8C010000AA010000AA010000AA010000B6010000B60100005A04'.
           05  FILLER                                PIC X(80) VALUE
            X'00005A040000320400005A0400005A0400005A0400005A042E8101' &
            X'03817403810103830C0005038102078116038116088408C800F903' &
            X'818E1781022F81010383170018038302001A0383060020038316'.
           05  FILLER                                PIC X(80) VALUE
            X'0036038110078146038329006F03830A007903830C008503830600' &
            X'8B03830600910383080099038D74000D01000002000F010000061F' &
            X'8D150100001400290100001A000A1181060381040381ED03812A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384070001500F810711810C038110038140038108058201500F81' &
            X'0107810203831E000203814E03810E03819F03810C038488008150' &
            X'0D8341000711810C0381200381A0038108058201500F810A1181'.
           05  FILLER                                PIC X(80) VALUE
            X'060381320381ED0381240384070001500F81020781010383010001' &
            X'03810C03813C03816403810A0384030001500D8341000207812003' &
            X'8301000303810C03814803816403810A0384030001500D834100'.
           05  FILLER                                PIC X(80) VALUE
            X'02078121038301000403817C03813C03816403810A038403000150' &
            X'0D83410002078122038301000503817C03814803816403810A0384' &
            X'030001500D8341000711810603815C0381ED038112058201500F'.
           05  FILLER                                PIC X(54) VALUE
            X'81080F8301008003817603813603810E0384010001500F81080F83' &
            X'0200BD03817603813603810E058201500F83383115118338311613'.

      *                          : Unused but still required in call.  *
       01  PQVCTL23-3.
           05  FILLER                         PIC X.


       01  PQVCTL23-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL23-BORDER                   PIC 9 VALUE 0.
               88 CTL23-BORDER-ON  VALUE 1.
               88 CTL23-BORDER-OFF VALUE 0.
           05  CTL23-NAME                     PIC X(30) VALUE SPACE.

           05  CTL23-SUNKEN                   PIC 9 VALUE 0.
               88 CTL23-SUNKEN-ON  VALUE 1.
               88 CTL23-SUNKEN-OFF VALUE 0.

           05  CTL23-SMOOTH                   PIC 9 VALUE 0.
               88 CTL23-SMOOTH-ON  VALUE 1.
               88 CTL23-SMOOTH-OFF VALUE 0.

           05  CTL23-VERTICAL                 PIC 9 VALUE 0.
               88 CTL23-VERTICAL-ON  VALUE 1.
               88 CTL23-VERTICAL-OFF VALUE 0.
      *
