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
      *:-            Panel Name: PQVECTL7    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 5095           *
      *:-            RuntimeRev: 9           Fields...: 7              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL7-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL7-1-HEADER.
             10  PQVECTL7-CURRENT-PANELSET.
               15  PQVECTL7-PANEL-NAME        PIC X(8) VALUE 'PQVECTL7'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL7-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL7-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL7-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL7-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL7-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL7-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL7-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL7-OK                           VALUE 2.
               88  PQVECTL7-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL7-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL7-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL7-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL7-DO-CLOSE                     VALUE 2.
               88  PQVECTL7-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL7-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL7-DO-RESTORE                   VALUE 5.
               88  PQVECTL7-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL7-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL7-ACTIVATED-PANELSET.
               15  PQVECTL7-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL7-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL7-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL7-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 7.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL7-ACTIVE-FIELD-DATA.
               15  PQVECTL7-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL7-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL7-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL7-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL7-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL7-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL7-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL7-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL7-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL7-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL7-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL7-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL7-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL7-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL7-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL7-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL7-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL7-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL7-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVECTL7-HEIGHT           PIC S9(9) COMP-5 VALUE 137.

           05  PQVECTL7-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL7-ATTRIBUTE-TABLE PIC X(35) VALUE LOW-VALUES.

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
      *                         :      PQVECTL7-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL7-ATTRIBUTE-TABLE.
               15  CTL7-BORDER-A.
                 20  CTL7-BORDER-P                    PIC X.
                 20  CTL7-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL7-BORDER-O                    PIC X.
                 20  CTL7-BORDER-M                    PIC X.
               15  CTL7-SUNKEN-A.
                 20  CTL7-SUNKEN-P                    PIC X.
                 20  CTL7-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL7-SUNKEN-O                    PIC X.
                 20  CTL7-SUNKEN-M                    PIC X.
               15  CTL7-LEFT-A.
                 20  CTL7-LEFT-P                      PIC X.
                 20  CTL7-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL7-LEFT-O                      PIC X.
                 20  CTL7-LEFT-M                      PIC X.
               15  CTL7-CENTER-A.
                 20  CTL7-CENTER-P                    PIC X.
                 20  CTL7-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL7-CENTER-O                    PIC X.
                 20  CTL7-CENTER-M                    PIC X.
               15  CTL7-RIGHT-A.
                 20  CTL7-RIGHT-P                     PIC X.
                 20  CTL7-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL7-RIGHT-O                     PIC X.
                 20  CTL7-RIGHT-M                     PIC X.
               15  CTL7-TEXT-A.
                 20  CTL7-TEXT-P                      PIC X.
                 20  CTL7-TEXT-C                      PIC S9(4) COMP-5.
                 20  CTL7-TEXT-O                      PIC X.
                 20  CTL7-TEXT-M                      PIC X.
               15  CTL7-NOPREFIX-A.
                 20  CTL7-NOPREFIX-P                  PIC X.
                 20  CTL7-NOPREFIX-C                  PIC S9(4) COMP-5.
                 20  CTL7-NOPREFIX-O                  PIC X.
                 20  CTL7-NOPREFIX-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL7-ATTRIBUTE-TABLE.
               15  PQVECTL7-ATTRIBUTE-BLOCK
                                       OCCURS 7 INDEXED PQVECTL7-IDX.
                 20  PQVECTL7-FIELD-PAINT             PIC X.
                 20  PQVECTL7-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL7-FIELD-OPTION            PIC X.
                 20  PQVECTL7-FIELD-MISC              PIC X.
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
             10  PQVECTL7-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(22) VALUE
              'Static Text Properties'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0002                       PIC X(4) VALUE
              'Text'.
               15  C--CTL-0004                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL7-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL7-SUNKEN                    PIC X(6) VALUE
              'Sunken'.
               15  C--CTL7-NOPREFIX                  PIC X(19) VALUE
              'Preserve Ampersands'.
               15  C--CTL-0008                       PIC X(29) VALUE
              'Position content horizontally'.
               15  C--CTL7-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL7-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL7-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0012                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0013                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL7-NOPREFIX                  PIC X(114) VALUE
              'If Unchecked, ampersands cause next character to be un' &
              'derlined. Allows quick access to fields without using ' &
              'mouse.'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Attention:'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL7-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL7-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL7-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL7-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL7-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL7-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL7-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFA90400004C0200000200F401000001000000A60F000085EE01' &
            X'0000D10381AE0381AE27C232010000320100003801000044010000' &
            X'92010000BC010000BC010000C2010000CE010000CE010000A704'.
           05  FILLER                                PIC X(80) VALUE
            X'0000A70400007F040000A7040000A7040000A7040000A7042E8101' &
            X'03817203810103830D000703810203810103811A03811A088408C8' &
            X'00F30381891781022F810103831600170383020019038306001F'.
           05  FILLER                                PIC X(80) VALUE
            X'03830C002B03810407812F03830A003903830C0045038306004B03' &
            X'8313005E03831D007B03830C0087038306008D03830D009A038302' &
            X'009C0381062581A203877200140100000A0D810A118106038104'.
           05  FILLER                                PIC X(80) VALUE
            X'0381E703813A0384070001500F810711810C038110038114038108' &
            X'058201500F81030781060383A00F0603812203810E0381C503812C' &
            X'03844410A1500D8341000A11810603814203817003812E038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F8102078101038301000103810C03814C03816403810A03' &
            X'84030001500D83410002078102038301000203810C038157038164' &
            X'03810A0384030001500D834100020787A60F000001000703810C'.
           05  FILLER                                PIC X(80) VALUE
            X'03816203816403810A0384030001500D8341000A11817C03814203' &
            X'817103812E0384070001500F810407810303830100030381820381' &
            X'4C03816403810A0384090003500D834100040781040383010004'.
           05  FILLER                                PIC X(80) VALUE
            X'03818203815703816403810A0384090001500D8341000407810503' &
            X'8301000503818203816203816403810A0384090001500D83410008' &
            X'0F8301007A03817603813603810E0384010001500F81080F8302'.
           05  FILLER                                PIC X(28) VALUE
            X'00B703817603813603810E058201500F8538310200060F83383103' &
            X'13'.

      *                          : Unused but still required in call.  *
       01  PQVECTL7-3.
           05  FILLER                         PIC X.


       01  PQVECTL7-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL7-BORDER                    PIC 9 VALUE 0.
               88 CTL7-BORDER-ON  VALUE 1.
               88 CTL7-BORDER-OFF VALUE 0.

           05  CTL7-SUNKEN                    PIC 9 VALUE 0.
               88 CTL7-SUNKEN-ON  VALUE 1.
               88 CTL7-SUNKEN-OFF VALUE 0.

           05  CTL7-LEFT                      PIC 9 VALUE 0.
               88 CTL7-LEFT-ON  VALUE 1.
               88 CTL7-LEFT-OFF VALUE 0.

           05  CTL7-CENTER                    PIC 9 VALUE 0.
               88 CTL7-CENTER-ON  VALUE 1.
               88 CTL7-CENTER-OFF VALUE 0.

           05  CTL7-RIGHT                     PIC 9 VALUE 0.
               88 CTL7-RIGHT-ON  VALUE 1.
               88 CTL7-RIGHT-OFF VALUE 0.
           05  CTL7-TEXT                      PIC X(4000) VALUE SPACE.

           05  CTL7-NOPREFIX                  PIC 9 VALUE 0.
               88 CTL7-NOPREFIX-ON  VALUE 1.
               88 CTL7-NOPREFIX-OFF VALUE 0.
      *
