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
      *:-            Panel Name: ORDFORM     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 961            *
      *:-            RuntimeRev: 9           Fields...: 6              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  ORDFORM-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  ORDFORM-1-HEADER.
             10  ORDFORM-CURRENT-PANELSET.
               15  ORDFORM-PANEL-NAME        PIC X(8) VALUE 'ORDFORM'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  ORDFORM-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  ORDFORM-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  ORDFORM-EVENT-AUTO-RETURN            VALUE 0.
               88  ORDFORM-EVENT-INACTIVATED            VALUE 8901.
               88  ORDFORM-EVENT-ACTIVATED              VALUE 8900.
               88  ORDFORM-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  ORDFORM-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  ORDFORM-EVENT-MB-ABORT               VALUE 8050.
               88  ORDFORM-EVENT-MB-CANCEL              VALUE 8051.
               88  ORDFORM-EVENT-MB-CONTINUE            VALUE 8052.
               88  ORDFORM-EVENT-MB-IGNORE              VALUE 8053.
               88  ORDFORM-EVENT-MB-NO                  VALUE 8054.
               88  ORDFORM-EVENT-MB-OK                  VALUE 8055.
               88  ORDFORM-EVENT-MB-RETRY               VALUE 8056.
               88  ORDFORM-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  ORDFORM-EVENT-MB-YES                 VALUE 8058.
               88  ORDFORM-SAVE                         VALUE 1.
               88  ORDFORM-CANCEL                       VALUE 5.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  ORDFORM-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  ORDFORM-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  ORDFORM-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  ORDFORM-DO-CLOSE                     VALUE 2.
               88  ORDFORM-DO-MINIMIZE                  VALUE 3.
               88  ORDFORM-DO-MAXIMIZE                  VALUE 4.
               88  ORDFORM-DO-RESTORE                   VALUE 5.
               88  ORDFORM-DO-ACTIVATE                  VALUE 6.
               88  ORDFORM-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  ORDFORM-ACTIVATED-PANELSET.
               15  ORDFORM-ACTIVATED-PANEL-NAME   PIC X(8).
               15  ORDFORM-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  ORDFORM-HWND                PIC X(4) VALUE LOW-VALUES.
             10  ORDFORM-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 6.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  ORDFORM-ACTIVE-FIELD-DATA.
               15  ORDFORM-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  ORDFORM-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  ORDFORM-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  ORDFORM-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  ORDFORM-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  ORDFORM-MESSAGE-BAR-BEEP             VALUE 1.
               88  ORDFORM-MESSAGE-BEEP-RED             VALUE 41.
               88  ORDFORM-MESSAGE-BEEP-GREEN           VALUE 42.
               88  ORDFORM-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  ORDFORM-MESSAGE-BAR-SILENT           VALUE 2.
               88  ORDFORM-MESSAGE-SILENT-RED           VALUE 51.
               88  ORDFORM-MESSAGE-SILENT-GREEN         VALUE 52.
               88  ORDFORM-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  ORDFORM-MESSAGE-BAR-PERSIST          VALUE 3.
               88  ORDFORM-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  ORDFORM-MESSAGE-DESTINATION.
               15  ORDFORM-MSGBOX-ICON      PIC 9.
                 88  ORDFORM-MB-INFO-ICON               VALUE 0.
                 88  ORDFORM-MB-EXCLAIM-ICON            VALUE 1.
                 88  ORDFORM-MB-QUESTION-ICON           VALUE 2.
                 88  ORDFORM-MB-STOP-ICON               VALUE 3.
               15  ORDFORM-MSGBOX-BUTTONS   PIC 9.
                 88  ORDFORM-MB-BTN-OK                  VALUE 0.
                 88  ORDFORM-MB-BTN-OKCANCEL            VALUE 2.
                 88  ORDFORM-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  ORDFORM-MB-BTN-YESNO               VALUE 4.
                 88  ORDFORM-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  ORDFORM-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  ORDFORM-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  ORDFORM-SIZE-POSITION.
      *                         : In Pixels
               15  ORDFORM-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  ORDFORM-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  ORDFORM-WIDTH            PIC S9(9) COMP-5 VALUE 206.
               15  ORDFORM-HEIGHT           PIC S9(9) COMP-5 VALUE 120.

           05  ORDFORM-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  ORDFORM-ATTRIBUTE-TABLE PIC X(30) VALUE LOW-VALUES.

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
      *                         :      ORDFORM-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES ORDFORM-ATTRIBUTE-TABLE.
               15  ORD-NUMBER-A.
                 20  ORD-NUMBER-P                     PIC X.
                 20  ORD-NUMBER-C                     PIC S9(4) COMP-5.
                 20  ORD-NUMBER-O                     PIC X.
                 20  ORD-NUMBER-M                     PIC X.
               15  ORD-CUSTOMER-A.
                 20  ORD-CUSTOMER-P                   PIC X.
                 20  ORD-CUSTOMER-C                   PIC S9(4) COMP-5.
                 20  ORD-CUSTOMER-O                   PIC X.
                 20  ORD-CUSTOMER-M                   PIC X.
               15  ORD-ITEM-A.
                 20  ORD-ITEM-P                       PIC X.
                 20  ORD-ITEM-C                       PIC S9(4) COMP-5.
                 20  ORD-ITEM-O                       PIC X.
                 20  ORD-ITEM-M                       PIC X.
               15  ORD-QUANTITY-A.
                 20  ORD-QUANTITY-P                   PIC X.
                 20  ORD-QUANTITY-C                   PIC S9(4) COMP-5.
                 20  ORD-QUANTITY-O                   PIC X.
                 20  ORD-QUANTITY-M                   PIC X.
               15  ORD-PRICE-A.
                 20  ORD-PRICE-P                      PIC X.
                 20  ORD-PRICE-C                      PIC S9(4) COMP-5.
                 20  ORD-PRICE-O                      PIC X.
                 20  ORD-PRICE-M                      PIC X.
               15  ORD-DATE-A.
                 20  ORD-DATE-P                       PIC X.
                 20  ORD-DATE-C                       PIC S9(4) COMP-5.
                 20  ORD-DATE-O                       PIC X.
                 20  ORD-DATE-M                       PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES ORDFORM-ATTRIBUTE-TABLE.
               15  ORDFORM-ATTRIBUTE-BLOCK
                                       OCCURS 6 INDEXED ORDFORM-IDX.
                 20  ORDFORM-FIELD-PAINT              PIC X.
                 20  ORDFORM-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  ORDFORM-FIELD-OPTION             PIC X.
                 20  ORDFORM-FIELD-MISC               PIC X.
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
             10  ORDFORM-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(9) VALUE
              'New order'.
               15  M--SAVE                           PIC X(4) VALUE
              'Save'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(6) VALUE
              'Order:'.
               15  C--CTL-0003                       PIC X(10) VALUE
              '&Customer:'.
               15  C--CTL-0005                       PIC X(6) VALUE
              '&Item:'.
               15  C--CTL-0007                       PIC X(10) VALUE
              '&Quantity:'.
               15  C--CTL-0009                       PIC X(12) VALUE
              'Unit &price:'.
               15  C--CTL-0011                       PIC X(15) VALUE
              '&Delivery date:'.
               15  C--CTL-0013                       PIC X(4) VALUE
              'Save'.
               15  C--CTL-0014                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(11) VALUE
              'Order Entry'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  ORDFORM-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  ORDFORM-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  ORDFORM-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  ORDFORM-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  ORDFORM-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  ORDFORM-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  ORDFORM-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFEC040000490200000200350100000100000042000000852F01' &
            X'0000CC0381AE0381AE27C2320100003E0100004401000050010000' &
            X'A4010000C8010000C8010000CE010000DA010000DA010000E804'.
           05  FILLER                                PIC X(80) VALUE
            X'0000E8040000C0040000E8040000EA040000EA040000EA042E8101' &
            X'03810F03810103870E00060002000203810103811A03811A088408' &
            X'C800CE0381780681011081022F8DE90400000100EA0400000100'.
           05  FILLER                                PIC X(80) VALUE
            X'01038309000A038304000E038306001403810607811A03810A0781' &
            X'2403810607812A03810A07813403810C07814003810F07814F0383' &
            X'04005303810625815903810B0D810711810803810A0381380381'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F810107810103830600010381460381080381200381' &
            X'0C0384800881500D83410007118108038118038138038108058201' &
            X'500F810107810703831E000203814603811603818003810C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'800081500D83410007118108038126038138038108058201500F81' &
            X'0107812503830A000303814603812403813003810C038488008150' &
            X'0D83410007118108038134038138038108058201500F81010781'.
           05  FILLER                                PIC X(80) VALUE
            X'2F038305000403814603813203812803810C0384820081500E8201' &
            X'07118108038142038138038108058201500F810107813403830700' &
            X'0503814603814003813003810C0384820081500D830201071181'.
           05  FILLER                                PIC X(80) VALUE
            X'08038150038138038108058201500F810107813B03830800060381' &
            X'4603814E03813003810C0384800081500D834E02080F8301000803' &
            X'816203813403810E0384010001500F81080F8302004203816203'.
           05  FILLER                                PIC X(25) VALUE
            X'813403810E058201500F833831011183383105118420A00000'.

      *                          : Unused but still required in call.  *
       01  ORDFORM-3.
           05  FILLER                         PIC X.


       01  ORDFORM-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ORD-NUMBER                     PIC X(6) VALUE SPACE.
           05  ORD-CUSTOMER                   PIC X(30) VALUE SPACE.
           05  ORD-ITEM                       PIC X(10) VALUE SPACE.
           05  ORD-QUANTITY                   PIC 9(5) VALUE ZERO.
           05  ORD-PRICE                      PIC 9(5)V9(2) VALUE ZERO.
           05  ORD-DATE                       PIC 9(8) VALUE ZERO.
      *
