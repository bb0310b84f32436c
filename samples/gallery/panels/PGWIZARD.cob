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
      *:-            Panel Name: PGWIZARD    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 788            *
      *:-            RuntimeRev: 9           Fields...: 3              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGWIZARD-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGWIZARD-1-HEADER.
             10  PGWIZARD-CURRENT-PANELSET.
               15  PGWIZARD-PANEL-NAME        PIC X(8) VALUE 'PGWIZARD'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGWIZARD-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGWIZARD-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PGWIZARD-EVENT-AUTO-RETURN            VALUE 0.
               88  PGWIZARD-EVENT-INACTIVATED            VALUE 8901.
               88  PGWIZARD-EVENT-ACTIVATED              VALUE 8900.
               88  PGWIZARD-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGWIZARD-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGWIZARD-EVENT-PSHEET-OK              VALUE 8020.
               88  PGWIZARD-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PGWIZARD-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PGWIZARD-EVENT-PSHEET-HELP            VALUE 8023.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGWIZARD-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGWIZARD-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGWIZARD-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGWIZARD-DO-CLOSE                     VALUE 2.
               88  PGWIZARD-DO-MINIMIZE                  VALUE 3.
               88  PGWIZARD-DO-MAXIMIZE                  VALUE 4.
               88  PGWIZARD-DO-RESTORE                   VALUE 5.
               88  PGWIZARD-DO-ACTIVATE                  VALUE 6.
               88  PGWIZARD-DO-UPDATE-MENU-ITEMS         VALUE 8.
               88  PGWIZARD-DO-SET-PROPSHEET-MODE        VALUE 20.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGWIZARD-ACTIVATED-PANELSET.
               15  PGWIZARD-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGWIZARD-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGWIZARD-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PGWIZARD-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 3.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGWIZARD-ACTIVE-FIELD-DATA.
               15  PGWIZARD-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PGWIZARD-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGWIZARD-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGWIZARD-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGWIZARD-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGWIZARD-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGWIZARD-MESSAGE-BEEP-RED             VALUE 41.
               88  PGWIZARD-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGWIZARD-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGWIZARD-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGWIZARD-MESSAGE-SILENT-RED           VALUE 51.
               88  PGWIZARD-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGWIZARD-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGWIZARD-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGWIZARD-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGWIZARD-SIZE-POSITION.
      *                         : In Pixels
               15  PGWIZARD-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGWIZARD-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGWIZARD-WIDTH            PIC S9(9) COMP-5 VALUE 176.
               15  PGWIZARD-HEIGHT           PIC S9(9) COMP-5 VALUE 64.

           05  PGWIZARD-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PGWIZARD-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 3.
             10  PGWIZARD-PAGE-FLAGS PIC X(3) VALUE LOW-VALUES.
             10  FILLER REDEFINES PGWIZARD-PAGE-FLAGS.
               15  PGWIZARD-PAGE-FLAG OCCURS 3 INDEXED PGWIZARD-PF
                                              PIC X.
                 88  PGWIZARD-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PGWIZARD-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PGWIZARD-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGWIZARD-ATTRIBUTE-TABLE PIC X(15) VALUE LOW-VALUES.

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
      *                         :      PGWIZARD-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGWIZARD-ATTRIBUTE-TABLE.
               15  WIZARD-CUSTOMER-A.
                 20  WIZARD-CUSTOMER-P                PIC X.
                 20  WIZARD-CUSTOMER-C                PIC S9(4) COMP-5.
                 20  WIZARD-CUSTOMER-O                PIC X.
                 20  WIZARD-CUSTOMER-M                PIC X.
               15  WIZARD-ADDRESS-A.
                 20  WIZARD-ADDRESS-P                 PIC X.
                 20  WIZARD-ADDRESS-C                 PIC S9(4) COMP-5.
                 20  WIZARD-ADDRESS-O                 PIC X.
                 20  WIZARD-ADDRESS-M                 PIC X.
               15  WIZARD-CONFIRM-A.
                 20  WIZARD-CONFIRM-P                 PIC X.
                 20  WIZARD-CONFIRM-C                 PIC S9(4) COMP-5.
                 20  WIZARD-CONFIRM-O                 PIC X.
                 20  WIZARD-CONFIRM-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGWIZARD-ATTRIBUTE-TABLE.
               15  PGWIZARD-ATTRIBUTE-BLOCK
                                       OCCURS 3 INDEXED PGWIZARD-IDX.
                 20  PGWIZARD-FIELD-PAINT             PIC X.
                 20  PGWIZARD-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PGWIZARD-FIELD-OPTION            PIC X.
                 20  PGWIZARD-FIELD-MISC              PIC X.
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
             10  PGWIZARD-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(15) VALUE
              'Gallery: wizard'.
               15  C--CTL-0001                       PIC X(34) VALUE
              'Enter the Customer and press Next.'.
               15  C--CTL-0003                       PIC X(33) VALUE
              'Enter the Address and press Next.'.
               15  C--CTL-0005                       PIC X(33) VALUE
              'Enter the Confirm and press Next.'.
               15  P--PAGE-01                        PIC X(16) VALUE
              'Step 1: Customer'.
               15  P--PAGE-02                        PIC X(15) VALUE
              'Step 2: Address'.
               15  P--PAGE-03                        PIC X(15) VALUE
              'Step 3: Confirm'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGWIZARD-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PGWIZARD-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGWIZARD-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PGWIZARD-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGWIZARD-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGWIZARD-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PGWIZARD-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFCC02000050010000050069010000010000005A000000856301' &
            X'0000C20381AE0381B327C232010000320100003801000038010000' &
            X'5C0100006E01000080010000800100008001000080010000BE02'.
           05  FILLER                                PIC X(80) VALUE
            X'0000CA020000BE020000CA020000CA020000CA020000CA022E8101' &
            X'0381220387010003000600030B810D03810D0781200381B0038140' &
            X'47810103830F0010038122078132038121078153038121198174'.
           05  FILLER                                PIC X(80) VALUE
            X'038310008403830F009303850F000700010F810803810A0381A003' &
            X'8110058201500F8301000105810103831E000103810803811C0381' &
            X'8003810C0384800081500D8541000700020F810803810A0381A0'.
           05  FILLER                                PIC X(80) VALUE
            X'038110058201500F8301000205811F03831E000203810803811C03' &
            X'818003810C0384800081500D8541000700030F810803810A0381A0' &
            X'038110058201500F8301000305813D03831E000303810803811C'.
           05  FILLER                                PIC X(16) VALUE
            X'03818003810C0384800081500D81410F'.

      *                          : Unused but still required in call.  *
       01  PGWIZARD-3.
           05  FILLER                         PIC X.


       01  PGWIZARD-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  WIZARD-CUSTOMER                PIC X(30) VALUE SPACE.
           05  WIZARD-ADDRESS                 PIC X(30) VALUE SPACE.
           05  WIZARD-CONFIRM                 PIC X(30) VALUE SPACE.
      *
