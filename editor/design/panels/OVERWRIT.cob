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
      *:-            Panel Name: OVERWRIT    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1643           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  OVERWRIT-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  OVERWRIT-1-HEADER.
             10  OVERWRIT-CURRENT-PANELSET.
               15  OVERWRIT-PANEL-NAME        PIC X(8) VALUE 'OVERWRIT'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  OVERWRIT-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  OVERWRIT-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  OVERWRIT-EVENT-AUTO-RETURN            VALUE 0.
               88  OVERWRIT-EVENT-INACTIVATED            VALUE 8901.
               88  OVERWRIT-EVENT-ACTIVATED              VALUE 8900.
               88  OVERWRIT-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  OVERWRIT-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  OVERWRIT-WARNED                       VALUE 1.
               88  OVERWRIT-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  OVERWRIT-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 TELL-ME-MORE-H                 VALUE 1001.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  OVERWRIT-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  OVERWRIT-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  OVERWRIT-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  OVERWRIT-DO-CLOSE                     VALUE 2.
               88  OVERWRIT-DO-MINIMIZE                  VALUE 3.
               88  OVERWRIT-DO-MAXIMIZE                  VALUE 4.
               88  OVERWRIT-DO-RESTORE                   VALUE 5.
               88  OVERWRIT-DO-ACTIVATE                  VALUE 6.
               88  OVERWRIT-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  OVERWRIT-ACTIVATED-PANELSET.
               15  OVERWRIT-ACTIVATED-PANEL-NAME   PIC X(8).
               15  OVERWRIT-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  OVERWRIT-HWND               PIC X(4) VALUE LOW-VALUES.
             10  OVERWRIT-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  OVERWRIT-ACTIVE-FIELD-DATA.
               15  OVERWRIT-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  OVERWRIT-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  OVERWRIT-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  OVERWRIT-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  OVERWRIT-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  OVERWRIT-MESSAGE-BAR-BEEP             VALUE 1.
               88  OVERWRIT-MESSAGE-BEEP-RED             VALUE 41.
               88  OVERWRIT-MESSAGE-BEEP-GREEN           VALUE 42.
               88  OVERWRIT-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  OVERWRIT-MESSAGE-BAR-SILENT           VALUE 2.
               88  OVERWRIT-MESSAGE-SILENT-RED           VALUE 51.
               88  OVERWRIT-MESSAGE-SILENT-GREEN         VALUE 52.
               88  OVERWRIT-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  OVERWRIT-MESSAGE-BAR-PERSIST          VALUE 3.
               88  OVERWRIT-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  OVERWRIT-SIZE-POSITION.
      *                         : In Pixels
               15  OVERWRIT-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  OVERWRIT-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  OVERWRIT-WIDTH            PIC S9(9) COMP-5 VALUE 260.
               15  OVERWRIT-HEIGHT           PIC S9(9) COMP-5 VALUE 196.

           05  OVERWRIT-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  OVERWRIT-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      OVERWRIT-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES OVERWRIT-ATTRIBUTE-TABLE.
               15  TELL-ME-MORE-A.
                 20  TELL-ME-MORE-P                   PIC X.
                 20  TELL-ME-MORE-C                   PIC S9(4) COMP-5.
                 20  TELL-ME-MORE-O                   PIC X.
                 20  TELL-ME-MORE-M                   PIC X.
               15  EXPLANATION-A.
                 20  EXPLANATION-P                    PIC X.
                 20  EXPLANATION-C                    PIC S9(4) COMP-5.
                 20  EXPLANATION-O                    PIC X.
                 20  EXPLANATION-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES OVERWRIT-ATTRIBUTE-TABLE.
               15  OVERWRIT-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED OVERWRIT-IDX.
                 20  OVERWRIT-FIELD-PAINT             PIC X.
                 20  OVERWRIT-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  OVERWRIT-FIELD-OPTION            PIC X.
                 20  OVERWRIT-FIELD-MISC              PIC X.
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
             10  OVERWRIT-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(15) VALUE
              '  WARNING !!!!!'.
               15  M--WARNED                         PIC X(20) VALUE
              "Ok, I've been warned".
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(154) VALUE
              'The panel you are about to edit MAY be in use in anoth' &
              'er editor session.  If you save this panel, your work ' &
              'may be lost when the other edit session saves.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(76) VALUE
              'We therefore recommend you NOT make changes, or save u' &
              'nder a different name.'.
               15  C--TELL-ME-MORE                   PIC X(15) VALUE
              'Tell me more...'.
               15  C--CTL-0004                       PIC X(20) VALUE
              "Ok, I've been warned".
               15  C--CTL-0005                       PIC X(6) VALUE
              'Cancel'.
               15  T--WARNED                         PIC X(91) VALUE
              "Go ahead with the operation, ignoring any potential fo" &
              "r over-write - I know what I'm doing.".
               15  T--CANCEL                         PIC X(74) VALUE
              'Abandon the open or save of this panel, thereby no ove' &
              'r-write will happen.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  OVERWRIT-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  OVERWRIT-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  OVERWRIT-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  OVERWRIT-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  OVERWRIT-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  OVERWRIT-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  OVERWRIT-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAD0200004A01000002009F0200000100000081020000859902' &
            X'0000B80381AE0381AE27C232010000320100003801000044010000' &
            X'620100006E0100006E0100006E0100007A0100007A010000AB02'.
           05  FILLER                                PIC X(80) VALUE
            X'0000AB02000083020000AB020000AB020000AB020000AB022E8101' &
            X'0381EA038101038305000203810207810C03810C088808C8000401' &
            X'0000C41781022F810103830F00100383140024038306002A0387'.
           05  FILLER                                PIC X(80) VALUE
            X'EA00140100000F078B23010000140037010000060D8D3D0100005B' &
            X'00980100004A00071181080381060381F4038130058201500F8102' &
            X'078101038301000103810803813A03817803810A038403000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0B85800041000307810203838002020381080381480381F4038160' &
            X'03844418A1500D834100080F830100080381AE03816403810E0384' &
            X'010001500F81080F830200CA0381AE03813203810E058201500F'.
           05  FILLER                                PIC X(10) VALUE
            X'83383101118338310213'.

      *                          : Unused but still required in call.  *
       01  OVERWRIT-3.
           05  FILLER                         PIC X.


       01  OVERWRIT-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  TELL-ME-MORE                   PIC 9 VALUE 0.
               88 TELL-ME-MORE-ON  VALUE 1.
               88 TELL-ME-MORE-OFF VALUE 0.
           05  EXPLANATION                    PIC X(640) VALUE SPACE.
      *
