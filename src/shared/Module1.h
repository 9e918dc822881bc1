#pragma once

#include <QString>

#include <array>

namespace shared {

// The state the handlers share beyond what the controls show. Flags are ints holding 0 or 1 and are
// tested for 1; names are kept as every handler knows them.
struct Module1
{
    // Transaction and receive state
    int Executing_Command = 0;
    int retry_count = 0;
    int timer_action_state = 0;
    int request_data_count = 0;
    int expect_data_count = 0;
    int data_count = 0;
    std::array<int, 1025> r_read_buffer_val{};
    QString conv_rcv_hex_stream;
    int one_block_string_count = 0;
    QString separate_last_hex_string;
    int IREG_READ_flag = 0;

    // Packet numbers
    int xmt_sequence_num = 0;
    int fix_sequence_num = 0;

    // Script play
    int SET_PON = 0;
    int Auto_Play_Mode = 0;
    int EXECUTION_ENABLE = 0;
    int Kicked_form_SegmentedControl = 0;
    int EXECUTING_LIST_LINE = 0;
    int EXECUTING_LIST_LINE_STACK = 0;
    int EXECUTING_LIST_LINE_STACK_enable = 0;
    int Execute_loop_counter = 0;
    int Terminal_count = 0;

    // Binary scripts
    int EXECUTING_SCRIPT_LINE = 0;
    int Selected_Line_script = 0;

    // Recording
    int RECORD_AUTO_PLAY = 0;
    int Selected_Line = 0;
    double Temp_TICK_Time = 0;
    int t_start = 0;
    QString COMP_MODE;

    // Labels
    quint16 Offset_Label_No = 0;
    quint16 Label_No_pointer = 0;
    quint16 Max_Label_No = 0;
    int NEED_RELABEL = 0;

    // MCU role, slave scan and slave selection
    int ACCESS_MCU_CODE = 0;
    int CONNECT_PON = 0;
    int SLAVE_SCAN_MODE = 0;
    int SLAVE_VER_READ_MODE = 0;
    int ACCESS_SLAVE_NUM = 0;
    int DETECT_ACK = 0;
    int SLAVE_COUNT = 0;
    int SLV_DET_0 = 0;
    int SLV_DET_1 = 0;
    int SLV_DET_2 = 0;
    int SLV_DET_3 = 0;
    int SLV_DET_4 = 0;
    int SLV_DET_5 = 0;
    int SLV_DET_6 = 0;
    int SLV_DET_7 = 0;
    int SLAVE_SCAN_is_done = 0;
    int SELECT_SLAVE_COUNT = 0;
    int AVR_Pin_Map_mode = 0;
    // The mbed master's slave select mask write: held while a clear releases the boxes one by
    // one, and asked for meanwhile, so that one write goes out after the last box.
    int SLAVE_MASK_HOLD = 0;
    int SLAVE_MASK_ASKED = 0;
    // 1 while the slaves sit behind the mbed master: the last role chosen other than the slave
    // role, which Connect locks in. Its mask carries the selection whichever role radio is on.
    int MBED_MASTER_IN_FORCE = 0;

    // Internal and temporary registers
    int IREG_CHECK_COUNT = 0;
    int IREG_selected_00 = 0;
    int IREG_selected_01 = 0;
    int IREG_selected_02 = 0;
    int IREG_selected_03 = 0;
    int IREG_selected_04 = 0;
    int IREG_selected_05 = 0;
    int IREG_selected_06 = 0;
    int IREG_selected_07 = 0;
    int IREG_selected_08 = 0;
    int IREG_selected_09 = 0;
    int IREG_selected_0A = 0;
    int IREG_selected_0B = 0;
    int IREG_selected_0C = 0;
    int IREG_selected_0D = 0;
    int IREG_selected_0E = 0;
    int IREG_selected_0F = 0;
    int IREG_selected_10 = 0;
    int IREG_selected_11 = 0;
    int IREG_selected_12 = 0;
    int IREG_selected_13 = 0;
    int IREG_selected_14 = 0;
    int IREG_selected_15 = 0;
    int IREG_selected_16 = 0;
    int IREG_selected_17 = 0;
    int IREG_selected_18 = 0;
    int IREG_selected_19 = 0;
    int IREG_selected_1A = 0;
    int IREG_selected_1B = 0;
    int IREG_selected_1C = 0;
    int IREG_selected_1D = 0;
    int IREG_selected_1E = 0;
    int IREG_selected_1F = 0;
    QString Prebious_val_str_Treg0;
    QString Prebious_val_str_Treg1;
    QString Prebious_val_str_Treg2;
    QString Prebious_val_str_Treg3;

    // Analog converter
    int AD_MUX = 0;
    int Vref_mode = 0;
    int Sampling_mode = 0;
    int Sampling_cycle = 0;
    int CTC0_DivideVal = 0;
    int SEL_INTERNAL_REG = 0;

    // Stepper motor and PWM (working settings and the saved copies of motors X _a, Y _e, Z _d)
    int Sleep = 0;
    int Sleep_a = 0;
    int Sleep_e = 0;
    int Sleep_d = 0;
    int Enable = 0;
    int Enable_a = 0;
    int Enable_e = 0;
    int Enable_d = 0;
    int Direction = 0;
    int Direction_a = 0;
    int Direction_e = 0;
    int Direction_d = 0;
    int MicroStep = 0;
    int MicroStep_a = 0;
    int MicroStep_e = 0;
    int MicroStep_d = 0;
    int Speed = 0;
    int Speed_a = 0;
    int Speed_e = 0;
    int Speed_d = 0;
    int DivideVal = 0;
    int DivideVal_a = 0;
    int DivideVal_e = 0;
    int DivideVal_d = 0;
    int Speed2 = 0;

    // LCD
    int LCD_cursor_X = 0;
    int LCD_cursor_Y = 0;
    QString Temp_xy_location_str;
    int Selected_LCD_Line = 0;
    QString Selected_LCD_char;
    int Char_Len = 0;
    QString Temp_LCD_4C_stream;

    // Kept by editors and panels; nothing reads them back but their own writers
    int Checked_script = 0;
    int SPI_count_ListIndex_pre = 0;
    int DONE_EXUECUTE_PUSH = 0;
    int PushButton_is_pushed = 0;
    QString Prebious_val_str_Val1;

    // The values in force when the main window opens; every run starts from them.
    void assignStartValues();
};

} // namespace shared
