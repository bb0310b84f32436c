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
      *:-            Panel Name: QVEINDX2    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 503            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEINDX2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEINDX2-1-HEADER.
             10  QVEINDX2-CURRENT-PANELSET.
               15  QVEINDX2-PANEL-NAME        PIC X(8) VALUE 'QVEINDX2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEINDX2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEINDX2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEINDX2-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEINDX2-EVENT-INACTIVATED            VALUE 8901.
               88  QVEINDX2-EVENT-ACTIVATED              VALUE 8900.
               88  QVEINDX2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEINDX2-EVENT-CLOSE-AND-STOP         VALUE 8010.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEINDX2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEINDX2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEINDX2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEINDX2-DO-CLOSE                     VALUE 2.
               88  QVEINDX2-DO-MINIMIZE                  VALUE 3.
               88  QVEINDX2-DO-MAXIMIZE                  VALUE 4.
               88  QVEINDX2-DO-RESTORE                   VALUE 5.
               88  QVEINDX2-DO-ACTIVATE                  VALUE 6.
               88  QVEINDX2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEINDX2-ACTIVATED-PANELSET.
               15  QVEINDX2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEINDX2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEINDX2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEINDX2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEINDX2-ACTIVE-FIELD-DATA.
               15  QVEINDX2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEINDX2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEINDX2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEINDX2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEINDX2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEINDX2-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEINDX2-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEINDX2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEINDX2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEINDX2-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEINDX2-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEINDX2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEINDX2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEINDX2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEINDX2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEINDX2-SIZE-POSITION.
      *                         : In Pixels
               15  QVEINDX2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEINDX2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEINDX2-WIDTH            PIC S9(9) COMP-5 VALUE 256.
               15  QVEINDX2-HEIGHT           PIC S9(9) COMP-5 VALUE 54.

           05  QVEINDX2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEINDX2-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      QVEINDX2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEINDX2-ATTRIBUTE-TABLE.
               15  IX-PERCENT-A.
                 20  IX-PERCENT-P                     PIC X.
                 20  IX-PERCENT-C                     PIC S9(4) COMP-5.
                 20  IX-PERCENT-O                     PIC X.
                 20  IX-PERCENT-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEINDX2-ATTRIBUTE-TABLE.
               15  QVEINDX2-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED QVEINDX2-IDX.
                 20  QVEINDX2-FIELD-PAINT             PIC X.
                 20  QVEINDX2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEINDX2-FIELD-OPTION            PIC X.
                 20  QVEINDX2-FIELD-MISC              PIC X.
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
             10  QVEINDX2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(15) VALUE
              'Indexing Panels'.
               15  C--CTL-0001                       PIC X(14) VALUE
              'Please Wait...'.
               15  C--CTL-0002                       PIC X(61) VALUE
              'Scanning directory contents looking for GUI-Quorvel pa' &
              'nels...'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEINDX2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEINDX2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEINDX2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEINDX2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEINDX2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEINDX2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEINDX2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFF1010000E00000000200130100000100000003000000850D01' &
            X'0000B30381AE0381AE27C232010000320100003801000038010000' &
            X'4A0100005001000050010000500100005001000050010000EF01'.
           05  FILLER                                PIC X(80) VALUE
            X'0000EF010000EF010000EF010000EF010000EF010000EF012E8101' &
            X'03813D03810103830300010B8105038105088808C8000001000036' &
            X'47810103830F001003830E001E03813D0D810711810803810803'.
           05  FILLER                                PIC X(64) VALUE
            X'81F0038108058201500F81071181080381140381F0038108058201' &
            X'500F811707810103830300010381080381220381F003810C038401' &
            X'0081500D814183000000'.

      *                          : Unused but still required in call.  *
       01  QVEINDX2-3.
           05  FILLER                         PIC X.


       01  QVEINDX2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  IX-PERCENT                     PIC 9(3) VALUE ZERO.
      *
